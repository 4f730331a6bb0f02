#include "Game/Online/Profile/ProfileRankinkItem.h"

#include <algorithm>

#include "Engine/Core/Format.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/UpgradePlayer.h"
#include "Game/Foundation/Localization/ScriptLocalization.h"
#include "Game/Online/Rankings/DataLeaderboardSrc.h"
#include "Game/Online/Rankings/RankRow.h"

REGISTER_COMPONENT(ProfileRankinkItem);

namespace {

using Vuzad::Data::UpgradeKind;
using Vuzad::Data::UpgradePlayer;

void ShowValue(Engine::Ref<Engine::Text> text, const std::string& title, int value) {
  text->SetText(Engine::Format("{0}: {1}", title, value));
}

}  // namespace

void ProfileRankinkItem::Describe(Engine::Schema<ProfileRankinkItem>& schema) {
  schema.Field("avatar", &ProfileRankinkItem::avatar).Required();
  schema.Field("itemName", &ProfileRankinkItem::itemName).Required();
  schema.Field("itemCountry", &ProfileRankinkItem::itemCountry);
  schema.Field("txtID", &ProfileRankinkItem::txtID).Required();
  schema.Field("txtLevel", &ProfileRankinkItem::txtLevel).Required();
  schema.Field("itemdmg", &ProfileRankinkItem::itemdmg).Required();
  schema.Field("itemfuel", &ProfileRankinkItem::itemfuel).Required();
  schema.Field("itemdrone", &ProfileRankinkItem::itemdrone).Required();
  schema.Field("itemplayerCurChoosse", &ProfileRankinkItem::itemplayerCurChoosse);
  schema.Field("itemlistPlane", &ProfileRankinkItem::itemlistPlane);
  schema.Operation("ChangePlane", &ProfileRankinkItem::ChangePlane);
}

void ProfileRankinkItem::OnEnable() {
  for (const auto& cover : itemlistPlane)
    if (cover) cover->SetActive(true);
  const auto* record = DataLeaderboardSrc::RecordAt(stItem);
  _cachedPlayer = record ? std::optional(*record) : std::nullopt;
  if (!_cachedPlayer) return;
  playerAircraftInfos = _cachedPlayer->ownedAircrafts.value_or(std::vector<BrimwellTarnel::Network::PlayerAircraft>{});
  _currentChosen = 0;
  itemName->SetText(_cachedPlayer->name.value_or(""));
  txtID->SetText(Engine::Format("ID: {0}", _cachedPlayer->code));
  // TODO: show the flag of the lower-cased country in itemCountry once PVPSingleton has the flag pictures.
  RankRow::ShowAvatar(*this, avatar, _cachedPlayer->fbId.value_or(""), avatarTask_);
  txtLevel->SetText(Engine::Format("{0}: {1}", ScriptLocalization::name_level(), _cachedPlayer->level.value_or("")));

  if (playerAircraftInfos.empty()) {
    ShowValue(itemdmg, ScriptLocalization::upgrade_title_DMG(), 0);
    ShowValue(itemfuel, ScriptLocalization::upgrade_title_FUEL(), 0);
    ShowValue(itemdrone, ScriptLocalization::upgrade_title_DRONE(), 0);
    return;
  }
  FillData(_currentChosen);
  if (!itemlistPlane.empty() && itemlistPlane[0]) itemlistPlane[0]->SetActive(false);
  if (playerAircraftInfos.size() != itemlistPlane.size())
    Engine::Log::Warning("Item holder's size is not the same the list");
  const size_t slots = std::min(playerAircraftInfos.size(), itemlistPlane.size());
  for (size_t i = 1; i < slots; ++i)
    if (playerAircraftInfos[i].isUnlockAircraft && itemlistPlane[i]) itemlistPlane[i]->SetActive(false);
}

void ProfileRankinkItem::ShowMarker(int index) {
  for (size_t i = 0; i < itemplayerCurChoosse.size(); ++i)
    if (itemplayerCurChoosse[i]) itemplayerCurChoosse[i]->SetActive(static_cast<int>(i) == index);
}

void ProfileRankinkItem::FillData(int index) {
  if (playerAircraftInfos.empty()) return;
  ShowMarker(index);
  index = std::clamp(index, 0, static_cast<int>(playerAircraftInfos.size()) - 1);
  const auto& aircraft = playerAircraftInfos[index];
  damageIndex = index * kLevelsPerAircraft + aircraft.damageLv;
  fuelIndex = index * kLevelsPerAircraft + aircraft.fuelLv;
  wingmanIndex = index * kLevelsPerAircraft + aircraft.wingmanLv;
  damageValue = UpgradePlayer::GetValueUpgrade(UpgradeKind::BulletDamage, damageIndex);
  fuelValue = UpgradePlayer::GetValueUpgrade(UpgradeKind::Fuel, fuelIndex);
  wingmanValue = UpgradePlayer::GetValueUpgrade(UpgradeKind::Wingman, wingmanIndex);
  ShowValue(itemdmg, ScriptLocalization::upgrade_title_DMG(), damageValue);
  ShowValue(itemfuel, ScriptLocalization::upgrade_title_FUEL(), fuelValue);
  ShowValue(itemdrone, ScriptLocalization::upgrade_title_DRONE(), wingmanValue);
}

void ProfileRankinkItem::ChangePlane(int index) {
  SoundBase::Play(&SoundBase::Click);
  const int count = static_cast<int>(playerAircraftInfos.size());
  if (index == _currentChosen || index < 0 || index >= count || !playerAircraftInfos[index].isUnlockAircraft) return;
  _currentChosen = index;
  FillData(index);
}
