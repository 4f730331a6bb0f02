/*
 * Keeps one saved level for each advanced weapon and turns a level into a rank, prices or a
 * multiplier. The getters for the current level load the saved number and pass it to the matching
 * getter for a given level, which reads one column of the row that RowOf picks. Nothing is cached
 * here, so a newly saved level counts from the next call on.
 */
#include "Game/Menu/Hangar/DataUpgradeAdvanced.h"

#include "Game/Foundation/Saves/AntiCheat.h"
#include "Game/Foundation/Tables/WeaponSheets.h"
#include "Platform/Storage/SaveStore.h"

namespace {

// The kind's number is its place in `upgradeKeys`, so the enum and the keys must keep the same
// order. A number past the end makes at() throw.
std::string_view KeyOf(AdvancedKind kind) { return DataUpgradeAdvanced::upgradeKeys.at(static_cast<int>(kind)); }

WeaponRow RowOf(AdvancedKind kind, int level) {
  switch (kind) {
    case AdvancedKind::Focus:
      return FocusWeaponSheet::Get(level);
    case AdvancedKind::Spread:
      return SpreadWeaponSheet::Get(level);
    case AdvancedKind::Flame:
      return FlameWeaponSheet::Get(level);
    case AdvancedKind::Rocket:
      return RocketWeaponSheet::Get(level);
    case AdvancedKind::Basic:
      break;
  }
  return {};
}

}  // namespace

int DataUpgradeAdvanced::GetLevelDataUpgrade(AdvancedKind kind) {
  // A read can also write: when the store has no entry for the key, the level just read, 0 by
  // default, is saved.
  const int level = AntiCheat::GetInt(KeyOf(kind), 0);
  if (!Platform::SaveStore::Exists(KeyOf(kind))) SaveLevelDataUpgrade(kind, level);
  return level;
}

void DataUpgradeAdvanced::SaveLevelDataUpgrade(AdvancedKind kind, int level) { AntiCheat::SetInt(KeyOf(kind), level); }

int DataUpgradeAdvanced::GetLevelCountUpgrade(AdvancedKind kind) {
  switch (kind) {
    case AdvancedKind::Focus:
      return FocusWeaponSheet::Count();
    case AdvancedKind::Spread:
      return SpreadWeaponSheet::Count();
    case AdvancedKind::Flame:
      return FlameWeaponSheet::Count();
    case AdvancedKind::Rocket:
      return RocketWeaponSheet::Count();
    case AdvancedKind::Basic:
      break;
  }
  return 0;
}

int DataUpgradeAdvanced::GetModulePriceFromLevel(AdvancedKind kind, int index) { return RowOf(kind, index).module; }

int DataUpgradeAdvanced::GetGemPriceFromLevel(AdvancedKind kind, int index) { return RowOf(kind, index).Gem; }

float DataUpgradeAdvanced::GetMultiplierFromLevel(AdvancedKind kind, int index) {
  return RowOf(kind, index).multiplier;
}

// Level 13 is rank 2, as 13 / 6 = 2, with sub-rank 1 left over; level 12 is rank 2 with sub-rank
// 0.
int DataUpgradeAdvanced::GetCurrentRank(AdvancedKind kind) { return GetRankFromLevel(GetLevelDataUpgrade(kind)); }

int DataUpgradeAdvanced::GetCurrentSubRank(AdvancedKind kind) { return GetSubRankFromLevel(GetLevelDataUpgrade(kind)); }

int DataUpgradeAdvanced::GetModulePriceFromCurrentLevel(AdvancedKind kind) {
  return GetModulePriceFromLevel(kind, GetLevelDataUpgrade(kind));
}

int DataUpgradeAdvanced::GetGemPriceFromCurrentLevel(AdvancedKind kind) {
  return GetGemPriceFromLevel(kind, GetLevelDataUpgrade(kind));
}

float DataUpgradeAdvanced::GetMultiplierFromCurrentLevel(AdvancedKind kind) {
  return GetMultiplierFromLevel(kind, GetLevelDataUpgrade(kind));
}
