/*
 * Sells the next level of one weapon. Fetch copies the prices, ranks and level from
 * DataUpgradeAdvanced into fields, UpdateUI draws those fields, and SetButtonTypePrice binds the
 * button to the matching currency. A click goes through Buy, which pays and then has ActiveUpgrade
 * save the level and repeat those three steps in the same order. The wallet's events call UpdateUI
 * alone, so they redraw from the copied values without fetching again.
 */
#include "Game/Menu/Hangar/Advanced/AdvancedUpgradeUITab.h"

#include "Engine/Core/Enum.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/AnimatedView.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ColorEffect.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Analytics/LogManager.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/AchievementHandler.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Menu/Hangar/Advanced/MenuAdvancedUpgrade.h"
#include "Game/Menu/Hangar/DataUpgradeAdvanced.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Game/Player/PlayerAttackPreview.h"
#include "Game/Rewards/Notify/NotificationUIAuto.h"

using Vuzad::Data::AchievementHandler;
using Vuzad::Data::AchievementType;
using Vuzad::Data::GameUnit;

namespace {

// Enables the first `count` pips and disables the rest: with 5 pips and a count of 2, pips 0 and 1
// show. A count of 0 hides the row, and one above its size shows it whole.
void ShowFirst(const std::vector<Engine::Ref<Engine::Image>>& pips, int count) {
  for (int i = 0; i < std::ssize(pips); ++i) pips[i]->SetEnabled(i < count);
}

// Free functions, because Buy takes its spender as a plain function pointer, which cannot carry
// the wallet object.
bool SpendGems(int amount) { return GameUnit::Instance()->MinusGem(amount); }
bool SpendModules(int amount) { return GameUnit::Instance()->MinusModule(amount); }

}  // namespace

REGISTER_COMPONENT(AdvancedUpgradeUITab);

void AdvancedUpgradeUITab::Describe(Engine::Schema<AdvancedUpgradeUITab>& schema) {
  using Self = AdvancedUpgradeUITab;
  schema.Field("advancedKind", &Self::advancedKind);
  schema.Field("gemIcon", &Self::gemIcon).Required();
  schema.Field("moduleIcon", &Self::moduleIcon).Required();
  schema.Field("listRank", &Self::listRank).Required();
  schema.Field("listSubRank", &Self::listSubRank).Required();
  schema.Field("upgradePrice", &Self::upgradePrice).Required();
  schema.Field("upgradePriceIcon", &Self::upgradePriceIcon).Required();
  schema.Field("buttonUpgrade", &Self::buttonUpgrade).Required();
  schema.Field("notifyObject", &Self::notifyObject);
  schema.Field("menuAdvancedUpgrade", &Self::menuAdvancedUpgrade).Required();
  schema.Field("preview", &Self::preview);
  schema.Operation("ClickButtonUpgradePriceGem", &Self::ClickButtonUpgradePriceGem);
  schema.Operation("ClickButtonUpgradePriceModule", &Self::ClickButtonUpgradePriceModule);
  schema.Operation("UpdateUI", &Self::UpdateUI);
}

void AdvancedUpgradeUITab::OnWake() { buttonEfx = buttonUpgrade->Owner().Get<Engine::ColorEffect>(); }

void AdvancedUpgradeUITab::OnStart() {
  // Fetch has to come first: the two calls after it read the prices and levels that it stores.
  Fetch();
  UpdateUI();
  SetButtonTypePrice();
  GameUnit::GemUpdateSuccess.Subscribe(this, &AdvancedUpgradeUITab::UpdateUI);
  GameUnit::ModuleUpdateSuccess.Subscribe(this, &AdvancedUpgradeUITab::UpdateUI);
}

void AdvancedUpgradeUITab::Fetch() {
  modulePrice = DataUpgradeAdvanced::GetModulePriceFromCurrentLevel(advancedKind);
  gemPrice = DataUpgradeAdvanced::GetGemPriceFromCurrentLevel(advancedKind);
  rank = DataUpgradeAdvanced::GetCurrentRank(advancedKind);
  subRank = DataUpgradeAdvanced::GetCurrentSubRank(advancedKind);
  currentLevelUpgrade = DataUpgradeAdvanced::GetLevelDataUpgrade(advancedKind);
  levelCount = DataUpgradeAdvanced::GetLevelCountUpgrade(advancedKind);
}

// Levels count from 0: with 10 levels, level 9 is the last. An empty table also counts as the top,
// since 0 >= -1.
bool AdvancedUpgradeUITab::CheckMaxUpgrade() const { return currentLevelUpgrade >= levelCount - 1; }

void AdvancedUpgradeUITab::UpdateUI() {
  ShowFirst(listRank, rank);
  ShowFirst(listSubRank, subRank);
  const bool atTop = CheckMaxUpgrade();
  upgradePrice->SetEnabled(true);
  upgradePriceIcon->SetEnabled(!atTop);
  buttonUpgrade->SetInteractable(!atTop);
  if (buttonEfx) buttonEfx->SetEnabled(atTop);
  if (atTop) {
    upgradePrice->SetTerm("uiupgrade_max");
  } else {
    // The gem price wins when both are set. SetButtonTypePrice chooses by the same test, so the
    // currency shown is the one charged; change the two together.
    upgradePrice->SetNumber(gemPrice != 0 ? gemPrice : modulePrice);
    upgradePriceIcon->SetSprite(gemPrice != 0 ? gemIcon : moduleIcon);
  }
  if (notifyObject) notifyObject->SetActive(CheckConditionBlink());
  if (const auto dots = NotificationUIAuto::instance) dots->ShowAdvancedUpgradeUINotifyUI();
}

void AdvancedUpgradeUITab::SetButtonTypePrice() {
  // This runs again after each purchase. Without the clearing, handlers would pile up, and one
  // click could buy several levels or charge the wrong currency.
  buttonUpgrade->onClick.ClearSubscribers();
  if (gemPrice != 0) {
    buttonUpgrade->onClick.Subscribe(this, &AdvancedUpgradeUITab::ClickButtonUpgradePriceGem);
  } else {
    buttonUpgrade->onClick.Subscribe(this, &AdvancedUpgradeUITab::ClickButtonUpgradePriceModule);
  }
}

bool AdvancedUpgradeUITab::CheckConditionBlink() const {
  if (CheckMaxUpgrade()) return false;
  const auto wallet = GameUnit::Instance();
  // A price of 0 means that the currency is not asked. Without the test against 0, an empty wallet
  // would pass as able to pay.
  return (gemPrice != 0 && wallet->GemNumber() >= gemPrice) ||
         (modulePrice != 0 && wallet->ModuleNumber() >= modulePrice);
}

void AdvancedUpgradeUITab::Buy(int price, int balance, bool (*spend)(int), std::string_view currency,
                               Engine::Ref<Engine::Popup> refusal) {
  // The order matters: `spend` is reached only with a real price that the balance covers, and its
  // own refusal also leads to the popup.
  if (price != 0 && balance >= price && spend(price)) {
    ActiveUpgrade();
    // `price` is a parameter and so still holds the sum paid, although ActiveUpgrade has by now
    // fetched the next level's price into the fields.
    LogManager::LogResource(ResourceConstants::FLOWTYPE_SINK, ResourceConstants::ITEM_UPGRADE_ADVANCED,
                            Engine::EnumName(advancedKind), currency, price, ClientDataCache::OpenLevelNormal());
  } else {
    KivManager::Instance()->OpenPopup(refusal);
  }
  SoundBase::Play(&SoundBase::Click);
}

void AdvancedUpgradeUITab::ClickButtonUpgradePriceGem() {
  Buy(gemPrice, GameUnit::Instance()->GemNumber(), SpendGems, ResourceConstants::CURRENCY_GEM,
      menuAdvancedUpgrade->popupNotEnoughGem);
}

void AdvancedUpgradeUITab::ClickButtonUpgradePriceModule() {
  Buy(modulePrice, GameUnit::Instance()->ModuleNumber(), SpendModules, ResourceConstants::CURRENCY_MODULE,
      menuAdvancedUpgrade->popupNotEnoughModule);
}

void AdvancedUpgradeUITab::ActiveUpgrade() {
  // Saved before Fetch, which reads everything for the current level; the other way round, the tab
  // would go on showing and charging the old price.
  DataUpgradeAdvanced::SaveLevelDataUpgrade(advancedKind, ++currentLevelUpgrade);
  Fetch();
  UpdateUI();
  SetButtonTypePrice();
  if (preview) preview->UpgradeBullet();
  const auto achievements = AchievementHandler::Instance();
  achievements->PlusAchievement(AchievementType::TotalUpgradeWeapon, 1);
  achievements->PlusAchievement(AchievementType::TotalUpgradeTimes, 1);
}
