/*
 * Pays one reward of a track through GameUnit, logs it if its currency is followed, launches the
 * flying icons and ticks itself. SetContent gives the item its amount, so it has to come before
 * TriggerReward. Both TriggerReward and SetRewarded raise `_rewarded`, which blocks payment until
 * SetContent clears it.
 */
#include "Game/Stages/Modes/ItemModeReward.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/Text.h"
#include "Game/Analytics/LogManager.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Menu/Effects/AnimMoneyUICtrl.h"
#include "Game/Menu/Effects/PoolSpawnMoney.h"
#include "Game/Stages/Modes/UIMode.h"

namespace {

using ExtendConstKey::RewardType;

/// The currency that the resource log names, or nothing for a reward that it does not follow.
std::string_view LoggedCurrency(RewardType type) {
  switch (type) {
    case RewardType::Stars:
      return ResourceConstants::CURRENCY_GOLD;
    case RewardType::Gems:
      return ResourceConstants::CURRENCY_GEM;
    case RewardType::Modules:
      return ResourceConstants::CURRENCY_MODULE;
    default:
      return {};
  }
}

}  // namespace

REGISTER_COMPONENT(ItemModeReward);

void ItemModeReward::Describe(Engine::Schema<ItemModeReward>& schema) {
  schema.Field("type", &ItemModeReward::type);
  schema.Field("_text", &ItemModeReward::_text).Required();
  schema.Field("_tick", &ItemModeReward::_tick).Required();
  schema.Field("animTrans", &ItemModeReward::animTrans);
  schema.Field("dirSpawner", &ItemModeReward::dirSpawner);
  schema.Operation("TriggerReward", &ItemModeReward::TriggerReward);
  schema.Operation("SetRewarded", &ItemModeReward::SetRewarded);
}

void ItemModeReward::SetContent(int value) {
  // New content makes the item payable again, so a caller that restores an already received reward
  // must call SetRewarded after this, not before.
  _rewarded = false;
  _value = value;
  _text->SetNumber(value);
  _tick->SetActive(false);
}

void ItemModeReward::SetRewarded() {
  _rewarded = true;
  _tick->SetActive(true);
}

void ItemModeReward::TriggerReward() {
  if (_rewarded) return;
  Pay();
  // Boxes and spin tickets give an empty view here, so they are paid without a log entry.
  if (const std::string_view currency = LoggedCurrency(type); !currency.empty()) {
    // Named after the popup that pays, whichever mode was played last.
    const auto popup = Owner().GetInParents<UIMode>();
    // Without a UIMode among the parents this is false, and the reward is logged under the
    // intercept.
    const bool assault = popup && popup->IsAssault();
    LogManager::LogResource(
        ResourceConstants::FLOWTYPE_SOURCE, ResourceConstants::ITEM_PLAY_MODE,
        assault ? ResourceConstants::ITEM_PLAY_ASSAULT_ID : ResourceConstants::ITEM_PLAY_INTERCEPT_ID, currency, _value,
        ClientDataCache::OpenLevelNormal());
  }
  FlyToTheCounter();
  SetRewarded();
}

// Only in the menu, whose fly-in knows the counters.
void ItemModeReward::FlyToTheCounter() const {
  const auto money = PoolSpawnMoney::Instance();
  // The payment has already been made by now, so returning here costs only the animation.
  if (!money || !animTrans || !dirSpawner) return;
  const auto group = money->SpawnUI(animTrans, Owner(), *dirSpawner);
  if (const auto flight = group->Get<AnimMoneyUICtrl>()) flight->RunDifferAnim();
}

void ItemModeReward::Pay() const {
  const auto wallet = Vuzad::Data::GameUnit::Instance();
  // A new reward type needs its own case: without one the switch does nothing, and TriggerReward
  // would still tick the item.
  switch (type) {
    case RewardType::Stars:
      return wallet->AddStar(_value);
    case RewardType::Gems:
      return wallet->AddGem(_value);
    case RewardType::NormalBox:
      return wallet->AddNormalBox(_value);
    case RewardType::EpicBox:
      return wallet->AddEpicBox(_value);
    case RewardType::SpinTicket:
      return wallet->AddSpinTicket(_value);
    case RewardType::Modules:
      return wallet->AddModule(_value);
    case RewardType::AirCaft_XMas:
      return;  // shown and ticked, but it pays nothing
  }
}
