/*
 * Loads, prices, raises and stores one upgrade track of an aircraft. Making a track first splits
 * up any shared record from an older save, then loads or creates the aircraft's own record, and
 * last reads the prices, which also fix the top rank. The instance works on its copy of the record
 * and writes it back with Save. The static readers go to the store each time, so they see a change
 * only once it is saved.
 */
#include "Game/Foundation/Data/UpgradePlayer.h"

#include <fmt/format.h>

#include "Engine/Core/Schema.h"
#include "Game/Foundation/Data/AchievementHandler.h"
#include "Game/Foundation/Data/AirCraftHandler.h"
#include "Game/Foundation/Data/Records.h"
#include "Game/Foundation/Tables/AircraftSheets.h"

namespace Vuzad::Data {
namespace {

namespace SaveStore = Platform::SaveStore;

constexpr int kLevelsPerRank = UpgradePlayer::kLevelsPerRank;
// The last level is 35, so the top rank is 35 / 6 = 5.
constexpr int kTopRank = (UpgradePlayer::MAX_UPGRADE - 1) / kLevelsPerRank;

int ChosenAircraft() { return AirCraftHandler::Instance()->GetChoosingAirCraft(); }

std::string TrackKey(const std::string& aircraftKey, UpgradeKind kind) {
  return fmt::format("{}-{}", aircraftKey, UpgradePlayer::upgradeKeys.at(static_cast<int>(kind)));
}

std::string RecordKey(int aircraft, UpgradeKind kind) {
  return TrackKey(AirCraftHandler::GetAircraftKeyName(static_cast<AirCraftKind>(aircraft)), kind);
}

// Splits a level into rank and sub-rank: level 14 becomes rank 2, sub-rank 2. StoredLevel does the
// reverse, 2 x 6 + 2 = 14.
UpgradePlayerIndex RecordAt(UpgradeKind kind, int level) {
  return {.name = std::string(UpgradePlayer::defaultName.at(static_cast<int>(kind))),
          .kind = kind,
          .rank = level / kLevelsPerRank,
          .subRank = level % kLevelsPerRank,
          .description = std::string(UpgradePlayer::defaultDescription.at(static_cast<int>(kind)))};
}

int StoredLevel(const std::string& key) {
  const auto record = SaveStore::Load<UpgradePlayerIndex>(key);
  return record.rank * kLevelsPerRank + record.subRank;
}

int StoredLevel(int aircraft, UpgradeKind kind) { return StoredLevel(RecordKey(aircraft, kind)); }

// Each aircraft takes up a block of 36 rows, so level 14 of aircraft 2 is row 2 x 36 + 14 = 86. A
// level of 36 or more would land in the next aircraft's block.
int StoredRow(int aircraft, UpgradeKind kind) {
  return aircraft * UpgradePlayer::MAX_UPGRADE + StoredLevel(aircraft, kind);
}

// The gem column is passed as a member pointer because the sheets spell its name differently. The
// rows are gathered first, as their number gives the size of the price lists.
template <class Row>
UpgradeInfo PricesOf(int aircraft, int Row::*gemPrice) {
  std::vector<const Row*> rows;
  for (const auto& [id, row] : Row::GetDictionary()) {
    if (row.id_plane == aircraft) rows.push_back(&row);
  }
  UpgradeInfo prices{std::vector<int>(rows.size()), std::vector<int>(rows.size())};
  for (const Row* row : rows) {
    // Each row is placed by its own level, so the order of the dictionary does not matter. The
    // levels of an aircraft must run from 0 without a gap, or at() throws.
    prices.star.at(row->level) = row->gold;
    prices.Gem.at(row->level) = row->*gemPrice;
  }
  return prices;
}

UpgradeInfo PricesOf(int aircraft, UpgradeKind kind) {
  switch (kind) {
    case UpgradeKind::BulletDamage:
      return PricesOf(aircraft, &UpgradeBulletDamageSheet::Gem);
    case UpgradeKind::Fuel:
      return PricesOf(aircraft, &UpgradeFuelSheet::gem);
    case UpgradeKind::Wingman:
      return PricesOf(aircraft, &UpgradeWingManSheet::gem);
  }
  return {};
}

}  // namespace

void UpgradePlayerIndex::Describe(Engine::Schema<UpgradePlayerIndex>& schema) {
  schema.Field("name", &UpgradePlayerIndex::name);
  schema.Field("kind", &UpgradePlayerIndex::kind);
  schema.Field("rank", &UpgradePlayerIndex::rank);
  schema.Field("subRank", &UpgradePlayerIndex::subRank);
  schema.Field("description", &UpgradePlayerIndex::description);
}

UpgradePlayer::UpgradePlayer(UpgradeKind kind) { CreateUpgradeInfo(kind); }

void UpgradePlayer::CheckNullUpgradePlayer(UpgradeKind kind) {
  // The key doubles as the mark that a record is loaded. Later calls do nothing, even with another
  // kind.
  if (!recordKey_) CreateUpgradeInfo(kind);
}

void UpgradePlayer::CreateUpgradeInfo(UpgradeKind kind) {
  upgradeKey = upgradeKeys.at(static_cast<int>(kind));
  // Must come after upgradeKey is set, since it looks there for the shared record, and before
  // LoadOrCreate. Otherwise a fresh level 0 record would be held in memory, and the next Save
  // would write it over the inherited one.
  MigrateSharedRecord(kind);
  recordKey_ = RecordKey(ChosenAircraft(), kind);
  upgradePlayerIndex = LoadOrCreate(*recordKey_, RecordAt(kind, 0));
  GetUpgradeInfo(kind);
}

// Older saves have one record a track for all aircraft. Each aircraft that is owned inherits it.
void UpgradePlayer::MigrateSharedRecord(UpgradeKind kind) const {
  std::optional<UpgradePlayerIndex> shared = SaveStore::Find<UpgradePlayerIndex>(upgradeKey);
  if (!shared) return;
  // A rank above the top is lowered to 5, and the sub-rank is kept: rank 7, sub-rank 2 becomes
  // level 5 x 6 + 2 = 32.
  shared->rank = std::min(shared->rank, kTopRank);
  const Engine::Ref<AirCraftHandler> hangar = AirCraftHandler::Instance();
  for (int aircraft = 0; aircraft < AirCraftHandler::NUMBER_OF_AIRCRAFT; ++aircraft) {
    if (!hangar->IsUnlockAircraftAt(aircraft)) continue;
    SaveStore::Save(RecordKey(aircraft, kind), *shared);
    if (kind == UpgradeKind::Wingman) hangar->UnlockWingmanKind(aircraft);
  }
  // Deleted only after the copies are written. While the shared record exists, each track made of
  // this kind copies it over the aircraft's own records again, which would undo later upgrades.
  SaveStore::Delete(upgradeKey);
}

void UpgradePlayer::GetUpgradeInfo(UpgradeKind kind) {
  upgradeInfo = PricesOf(ChosenAircraft(), kind);
  _maxLevelUpgrade = static_cast<int>(upgradeInfo.star.size());
  // 36 rows give 35 / 6 = 5. With no rows, -1 / 6 rounds towards zero and the top rank is 0.
  maxRank = (_maxLevelUpgrade - 1) / kLevelsPerRank;
}

int UpgradePlayer::GetStarToUpgrade() const { return PriceOfNextLevel(upgradeInfo.star); }

int UpgradePlayer::GetGemToUpgrade() const { return PriceOfNextLevel(upgradeInfo.Gem); }

int UpgradePlayer::PriceOfNextLevel(const std::vector<int>& prices) const {
  const int level = GetLevelOfUpgrade(upgradePlayerIndex.kind);
  // A level beyond the price list, or an empty list, gives 0 instead of an exception.
  return level < _maxLevelUpgrade ? prices.at(level) : 0;
}

void UpgradePlayer::Upgrade() {
  UpgradePlayerIndex& track = upgradePlayerIndex;
  if (track.rank >= maxRank && track.subRank >= MAX_SUBRANK) return;
  // From rank 2, sub-rank 5, a step gives rank 3, sub-rank 0 and raises the event with 3. From
  // sub-rank 3 it only gives sub-rank 4. Until the Save below, GetRankUpgrade still returns the
  // old rank, so listeners should use the event's argument.
  if (++track.subRank > MAX_SUBRANK) {
    ++track.rank;
    track.subRank = 0;
    RankChanged.Raise(track.kind, track.rank);
  }
  AchievementHandler::Instance()->PlusAchievement(AchievementType::TotalUpgradeTimes, 1);
  Save();
}

// With a top rank of 5 this is level 30, not 35. It neither raises RankChanged nor counts towards
// the achievement. The track must be loaded first, as Save throws without a record key.
void UpgradePlayer::UpgradeFull() {
  upgradePlayerIndex.rank = maxRank;
  upgradePlayerIndex.subRank = 0;
  Save();
}

void UpgradePlayer::Reset() {
  upgradePlayerIndex.rank = 0;
  upgradePlayerIndex.subRank = 0;
  Save();
}

// Not under the aircraft chosen by the time of saving: a track loaded for one aircraft would then overwrite another's.
void UpgradePlayer::Save() const { SaveStore::Save(recordKey_.value(), upgradePlayerIndex); }

int UpgradePlayer::GetLevelOfUpgrade(UpgradeKind kind) {
  return StoredLevel(TrackKey(AirCraftHandler::Instance()->GetCurrentAircraftKeyName(), kind));
}

int UpgradePlayer::GetRankUpgrade(UpgradeKind kind) { return GetLevelOfUpgrade(kind) / kLevelsPerRank; }

int UpgradePlayer::GetIndexLevelOfUpgrade(UpgradeKind kind) { return StoredRow(ChosenAircraft(), kind); }

int UpgradePlayer::GetLevelUpgradeKindWithAircraft(AirCraftKind aircraftKind, UpgradeKind upgradeKind) {
  return StoredLevel(static_cast<int>(aircraftKind), upgradeKind);
}

// The index is a table row, as GetIndexLevelOfUpgrade gives, and not a bare level.
int UpgradePlayer::GetValueUpgrade(UpgradeKind upgradeKind, int index) {
  switch (upgradeKind) {
    case UpgradeKind::BulletDamage:
      return UpgradeBulletDamageSheet::Get(index).dps;
    case UpgradeKind::Fuel:
      return UpgradeFuelSheet::Get(index).Hp;
    case UpgradeKind::Wingman:
      return UpgradeWingManSheet::Get(index).dps;
  }
  return 0;
}

int UpgradePlayer::GetValueUpgradeAircraft(AirCraftKind aircraftKind, UpgradeKind upgradeKind) {
  return GetValueUpgrade(upgradeKind, StoredRow(static_cast<int>(aircraftKind), upgradeKind));
}

// Writes to the store only. An UpgradePlayer already loaded for this track keeps its old level,
// and its next Save overwrites this one.
void UpgradePlayer::SaveUpgrade(int indexAircraft, UpgradeKind kind, int totalLevelUpgrade) {
  SaveStore::Save(RecordKey(indexAircraft, kind), RecordAt(kind, totalLevelUpgrade));
}

}  // namespace Vuzad::Data
