/*
 * Decides whether a milestone can be claimed and pays its prize. The claim is a stored flag under
 * a key made of the event's name and the row id, and the point to reach is compared with
 * EventInit's total. OnWake prepares the key and the row, and OnEnable sets the look; the two
 * tracking methods build what they need themselves, so they also work on a milestone that has not
 * woken. A claim stores the flag, pays, then signals the other milestones.
 */
#include "Game/Rewards/Event/RewardEventItem.h"

#include "Engine/Core/Format.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Analytics/LogManager.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/AirCraftHandler.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Foundation/Logger.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Foundation/Tables/RewardSheets.h"
#include "Game/Menu/Offers/IAPComponent.h"
#include "Game/Rewards/Event/DetailEventItem.h"
#include "Game/Rewards/Event/EventInit.h"
#include "Platform/Storage/SaveStore.h"

namespace SaveStore = Platform::SaveStore;
using ExtendConstKey::RewardType;
using Vuzad::Data::AirCraftHandler;
using Vuzad::Data::AirCraftKind;
using Vuzad::Data::GameUnit;

REGISTER_COMPONENT(RewardEventItem);

void RewardEventItem::Describe(Engine::Schema<RewardEventItem>& schema) {
  schema.Field("idItem", &RewardEventItem::idItem);
  schema.Field("type", &RewardEventItem::type);
  schema.Field("_value", &RewardEventItem::_value);
  schema.Field("valueText", &RewardEventItem::valueText);
  schema.Field("detail", &RewardEventItem::detail);
  schema.Field("_numberOfItemToAchieve", &RewardEventItem::_numberOfItemToAchieve);
  schema.Field("numberAchieveText", &RewardEventItem::numberAchieveText);
  schema.Field("dotNotify", &RewardEventItem::dotNotify).Required();
  schema.Field("claimedImage", &RewardEventItem::claimedImage);
  schema.Field("mainIcon", &RewardEventItem::mainIcon);
  schema.Field("iconToChange", &RewardEventItem::iconToChange);
  schema.Operation("ClaimReward", &RewardEventItem::ClaimReward);
}

bool RewardEventItem::IsReplacedAircraft() const {
  return type == RewardType::AirCaft_XMas && EventInit::FLAG_HAVE_NEW_AIRCRAFT;
}

// The key is built once and kept. For an event named Snow and row 3 it is RewardEvent_Snow_3, so a
// new event name gives fresh claims.
void RewardEventItem::BuildKey() {
  if (_keyReward.empty())
    _keyReward = Engine::Format("RewardEvent_{0}_{1}", EventInit::Instance()->CurrentEventName, idItem);
}

void RewardEventItem::OnWake() {
  _button = Owner().Get<Engine::Button>();
  // The row is swapped before BuildKey, because the key keeps the id it was built with.
  if (IsReplacedAircraft()) idItem = kReplacedAircraftRow;
  BuildKey();
  if (_button) {
    _button->SetInteractable(false);
    _button->onClick.Subscribe(this, &RewardEventItem::ClaimReward);
  }
  InitData();
  // Writing false marks the milestone as known and unclaimed, which TrackingReward relies on.
  if (!SaveStore::Exists(_keyReward)) SaveStore::Save(_keyReward, false);
  if (_value < 0) Vorn::Logger::LogWarning("Value reward item event is negative");
  if (valueText) valueText->SetNumber(_value);
  if (numberAchieveText) numberAchieveText->SetNumber(_numberOfItemToAchieve);
}

// Finds the row once and keeps a pointer to it. An id without a row gives false, and InitData then
// leaves the scene's values alone.
bool RewardEventItem::ReadRow() {
  if (!_dataSheet) {
    const auto& rows = EventRewardItemConfigSheet::GetDictionary();
    const auto found = rows.find(idItem);
    if (found == rows.end()) return false;
    _dataSheet = &found->second;
  }
  return true;
}

void RewardEventItem::InitData() {
  if (IsReplacedAircraft()) {
    idItem = kReplacedAircraftRow;
    if (mainIcon) mainIcon->SetActive(false);
    if (iconToChange) iconToChange->SetActive(true);
  }
  if (!ReadRow()) return;
  // Zero means the scene gave no prize amount, so both amount and point come from the table. A
  // value set in the scene keeps its own point as well.
  if (_value == 0) {
    _value = _dataSheet->number;
    _numberOfItemToAchieve = _dataSheet->point;
  }
}

void RewardEventItem::OnEnable() {
  _cacheCurrentItem = EventInit::Instance()->CurrentEventItem();
  if (_claimed || SaveStore::Load<bool>(_keyReward, false)) {
    _claimed = true;
    dotNotify->SetActive(false);
    if (claimedImage) claimedImage->SetActive(true);
    if (_button) _button->SetInteractable(false);
    _canClaim = false;
  } else if (_cacheCurrentItem >= _numberOfItemToAchieve) {
    dotNotify->SetActive(true);
    _canClaim = true;
    if (_button) _button->SetInteractable(true);
  }
}

void RewardEventItem::TrackingReward() {
  if (_claimed) return;
  BuildKey();
  // A missing key ends the check here, whereas TrackingRewardReturn takes it as unclaimed.
  if (!SaveStore::Exists(_keyReward) || SaveStore::Load<bool>(_keyReward, false)) return;
  InitData();
  _cacheCurrentItem = EventInit::Instance()->CurrentEventItem();
  if (_cacheCurrentItem >= _numberOfItemToAchieve) IAPComponent::OnNotifyEvent.Raise(true);
}

bool RewardEventItem::TrackingRewardReturn() {
  if (_claimed) return false;
  BuildKey();
  if (SaveStore::Load<bool>(_keyReward, false)) return false;  // a missing key counts as unclaimed
  InitData();
  _cacheCurrentItem = EventInit::Instance()->CurrentEventItem();
  return _cacheCurrentItem >= _numberOfItemToAchieve;
}

void RewardEventItem::Pay() {
  const auto wallet = GameUnit::Instance();
  const int level = ClientDataCache::OpenLevelNormal();
  // The detail view is told the prize really given, which differs from `type` when the aircraft is
  // replaced by epic boxes.
  RewardType shown = type;
  switch (type) {
    case RewardType::Stars:
      wallet->AddStar(_value);
      LogManager::LogResource(ResourceConstants::FLOWTYPE_SOURCE, ResourceConstants::ITEM_EVENT_REWARD,
                              std::to_string(idItem), ResourceConstants::CURRENCY_GOLD, _value, level);
      break;
    case RewardType::Gems:
      wallet->AddGem(_value);
      LogManager::LogResource(ResourceConstants::FLOWTYPE_SOURCE, ResourceConstants::ITEM_EVENT_REWARD,
                              std::to_string(idItem), ResourceConstants::CURRENCY_GEM, _value, level);
      break;
    case RewardType::NormalBox:
      wallet->AddNormalBox(_value);
      break;
    case RewardType::EpicBox:
      wallet->AddEpicBox(_value);
      break;
    case RewardType::SpinTicket:
      wallet->AddSpinTicket(_value);
      break;
    case RewardType::AirCaft_XMas:
      if (EventInit::FLAG_HAVE_NEW_AIRCRAFT) {
        wallet->AddEpicBox(_value);
        shown = RewardType::EpicBox;
      } else if (!AirCraftHandler::Instance()->IsUnlockAircraftAt(static_cast<int>(AirCraftKind::Osprey))) {
        AirCraftHandler::Instance()->UnlockAirCraft(AirCraftKind::Osprey);
      }
      break;
    case RewardType::Modules:
      wallet->AddModule(_value);
      break;
  }
  dotNotify->SetActive(false);
  if (detail) detail->SetReward(shown, _value);
  if (claimedImage) claimedImage->SetActive(true);
}

void RewardEventItem::ClaimReward() {
  // A second tap finds _claimed set and pays nothing.
  if (!_canClaim || _claimed) return;
  // The claim is stored before the payment, so that no way of ending the game pays it twice.
  SaveStore::Save(_keyReward, true);
  _canClaim = false;
  _claimed = true;
  // A prize of zero or less still ends as claimed, but nothing is paid.
  if (_value > 0) Pay();
  if (_button) _button->SetInteractable(false);
  SoundBase::Play(&SoundBase::Click);
  // The notification is cleared first. The change signal then makes the subscribed milestones
  // check themselves, and one that is still waiting can raise the notification again.
  IAPComponent::OnNotifyEvent.Raise(false);
  EventInit::OnCurrentItemChange.Raise();
}

void RewardEventItem::ResetClaim() {
  // The key may not exist yet if the milestone never woke, so it is built before the store is
  // asked.
  BuildKey();
  if (SaveStore::Exists(_keyReward)) SaveStore::Delete(_keyReward);
  _canClaim = _claimed = false;
}
