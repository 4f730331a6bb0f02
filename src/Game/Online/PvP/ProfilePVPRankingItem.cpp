#include "Game/Online/PvP/ProfilePVPRankingItem.h"

#include "Engine/Core/Format.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Localization.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/UpgradePlayer.h"
#include "Game/Foundation/Logger.h"
#include "Game/Online/Avatars/CacheAvatarManager.h"
#include "Game/Online/PvP/DataLeaderboardPVP.h"
#include "Game/Online/PvP/PVPSingleton.h"

namespace {

constexpr int kLevelsPerAircraft = 36;
constexpr const char* kTitles[] = {"upgrade_title_DMG", "upgrade_title_FUEL", "upgrade_title_DRONE"};

std::string Titled(const char* term, const auto& value) {
  return Engine::Format("{0}: {1}", Engine::Localization::Get(term), value);
}

}  // namespace

REGISTER_COMPONENT(ProfilePVPRankingItem);

void ProfilePVPRankingItem::Describe(Engine::Schema<ProfilePVPRankingItem>& schema) {
  using Self = ProfilePVPRankingItem;
  schema.Field("avatar", &Self::avatar).Required();
  schema.Field("itemName", &Self::itemName).Required();
  schema.Field("itemCountry", &Self::itemCountry).Required();
  schema.Field("txtID", &Self::txtID).Required();
  schema.Field("txtLevel", &Self::txtLevel).Required();
  schema.Field("itemdmg", &Self::itemdmg).Required();
  schema.Field("itemfuel", &Self::itemfuel).Required();
  schema.Field("itemdrone", &Self::itemdrone).Required();
  schema.Field("itemplayerCurChoosse", &Self::itemplayerCurChoosse);
  schema.Field("itemlistPlane", &Self::itemlistPlane);
  schema.Operation("ChangePlane", &Self::ChangePlane);
}

int ProfilePVPRankingItem::Count() const { return static_cast<int>(playerAircraftInfos.size()); }

void ProfilePVPRankingItem::OnEnable() {
  for (const auto& cover : itemlistPlane) cover->SetActive(true);
  const auto* record = DataLeaderboardPVP::At(stItem);
  if (!record) return;
  _cachedPlayer = *record;
  playerAircraftInfos = record->ownedAircrafts.value_or(std::vector<BrimwellTarnel::Network::PlayerAircraft>());
  _currentChosen = 0;

  itemName->SetText(record->name.value_or(""));
  txtID->SetText(Engine::Format("ID: {0}", record->code));
  if (const auto flag = FlagOf(record->country)) itemCountry->SetSprite(flag);
  Avatar::ShowPanel(*avatar, record->fbId.value_or(""));
  txtLevel->SetText(Titled("name_level", record->level.value_or("")));

  if (_currentChosen >= Count()) {
    for (const auto& [text, term] : {std::pair{itemdmg, kTitles[0]}, {itemfuel, kTitles[1]}, {itemdrone, kTitles[2]}}) {
      text->SetText(Titled(term, 0));
    }
    return;
  }
  FillData(_currentChosen);
  ShowCovers();
}

void ProfilePVPRankingItem::ShowMarker(int index) {
  for (int i = 0; i < std::ssize(itemplayerCurChoosse); ++i) itemplayerCurChoosse[i]->SetActive(i == index);
}

void ProfilePVPRankingItem::ShowCovers() {
  int slots = Count();
  if (slots != std::ssize(itemlistPlane)) {
    Vorn::Logger::LogWarning("Item holder's size is not the same the list");
    slots = std::min(slots, static_cast<int>(itemlistPlane.size()));
  }
  if (!itemlistPlane.empty()) itemlistPlane[0]->SetActive(false);
  for (int i = 1; i < slots; ++i) {
    if (playerAircraftInfos[i].isUnlockAircraft) itemlistPlane[i]->SetActive(false);
  }
}

void ProfilePVPRankingItem::FillData(int index) {
  using Vuzad::Data::UpgradeKind;
  using Vuzad::Data::UpgradePlayer;
  ShowMarker(index);
  if (Count() == 0) return;
  index = std::clamp(index, 0, Count() - 1);
  const auto& aircraft = playerAircraftInfos[index];
  // A peer's levels are clamped to the table, so that a bad record cannot reach past it.
  const auto row = [index](int level) {
    return index * kLevelsPerAircraft + std::clamp(level, 0, kLevelsPerAircraft - 1);
  };
  damageIndex = row(aircraft.damageLv);
  fuelIndex = row(aircraft.fuelLv);
  wingmanIndex = row(aircraft.wingmanLv);
  damageValue = UpgradePlayer::GetValueUpgrade(UpgradeKind::BulletDamage, damageIndex);
  fuelValue = UpgradePlayer::GetValueUpgrade(UpgradeKind::Fuel, fuelIndex);
  wingmanValue = UpgradePlayer::GetValueUpgrade(UpgradeKind::Wingman, wingmanIndex);
  itemdmg->SetText(Titled(kTitles[0], damageValue));
  itemfuel->SetText(Titled(kTitles[1], fuelValue));
  itemdrone->SetText(Titled(kTitles[2], wingmanValue));
}

void ProfilePVPRankingItem::ChangePlane(int index) {
  SoundBase::Play(&SoundBase::Click);
  if (index == _currentChosen || index < 0 || index >= Count() || !playerAircraftInfos[index].isUnlockAircraft) return;
  _currentChosen = index;
  FillData(index);
}
