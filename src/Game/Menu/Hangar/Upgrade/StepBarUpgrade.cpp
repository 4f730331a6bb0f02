/*
 * Shows one kind of upgrade, with its pips, stars, value and price, and sells the next step for
 * gold or gems. ChangeUI reloads the level into `upgradeData` and derives `payByStar` from it; the
 * price, the blink check and the payment all read these two, so it has to run before them whenever
 * the level or the aircraft changes. A tap enters through ActiveUpgrade, which turns locked bars
 * away and runs Pay. Pay charges the wallet, raises the level and redraws the bar, and
 * ActiveUpgrade asks the aircraft list to refresh the other bars and the shared dot.
 */
#include "Game/Menu/Hangar/Upgrade/StepBarUpgrade.h"

#include <algorithm>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Enum.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/ColorEffect.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Text.h"
#include "Game/Analytics/FirebaseLogger.h"
#include "Game/Analytics/LogManager.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/AirCraftHandler.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Menu/Hangar/StepBarSelectPlane.h"
#include "Game/Menu/Hangar/Upgrade/UpgradeSystem.h"

using Vuzad::Data::AirCraftHandler;
using Vuzad::Data::GameUnit;
using Vuzad::Data::UpgradePlayer;

namespace {

constexpr int kShownStars = 5;
// At this sub-rank the pips are full and the next step costs gems instead of gold.
constexpr int kGemStep = UpgradePlayer::MAX_SUBRANK;
constexpr int kNotEnoughGold = 0;
constexpr int kNotEnoughGems = 1;

void ResetPip(Engine::Image& pip) {
  pip.SetAlpha(1);
  pip.SetEnabled(false);
}

}  // namespace

REGISTER_COMPONENT(StepBarUpgrade);

void StepBarUpgrade::Describe(Engine::Schema<StepBarUpgrade>& schema) {
  using Self = StepBarUpgrade;
  schema.Field("typeUpgrade", &Self::typeUpgrade);
  schema.Field("payByStar", &Self::payByStar);
  schema.Field("listIndex", &Self::listIndex).Required();
  schema.Field("iconPrice", &Self::iconPrice).Required();
  schema.Field("txtPricePay", &Self::txtPricePay).Required();
  schema.Field("buttonUpgrade", &Self::buttonUpgrade).Required();
  schema.Field("buttonUpgradeMax", &Self::buttonUpgradeMax).Required();
  schema.Field("listStar", &Self::listStar).Required();
  schema.Field("upgradeNoftication", &Self::upgradeNoftication);
  schema.Field("textValueUpgrade", &Self::textValueUpgrade).Required();
  schema.Field("bgUpgradeInfo", &Self::bgUpgradeInfo);
  schema.Field("particleWingmans", &Self::particleWingmans);
  schema.Operation("ChangeUI", &Self::ChangeUI);
  schema.Operation("ChangeTextPricePayUpgrade", &Self::ChangeTextPricePayUpgrade);
  schema.Operation("EffectBlink", &Self::EffectBlink);
  schema.Operation("ActiveUpgrade", &Self::ActiveUpgrade);
  schema.Operation("OpenStepBarUpgrade", &Self::OpenStepBarUpgrade);
  schema.Operation("FullUpgrade", &Self::FullUpgrade);
  schema.Operation("ShowInfoUpgrade", &Self::ShowInfoUpgrade);
  schema.Operation("PlayParticleWingman", &Self::PlayParticleWingman);
  schema.Operation("ClearIndex", &Self::ClearIndex);
}

void StepBarUpgrade::OnEnable() {
  ChangeUI();
  EffectBlink();
}

// The aircraft's own lock comes first: while it is locked, its wingman bars are locked too,
// whatever the wingman's state.
bool StepBarUpgrade::IsBarLocked() const {
  const auto handler = AirCraftHandler::Instance();
  if (!handler->GetCurrentAircraft().isUnlocked) return true;
  return IsWingmanBar() && !handler->IsCurrentWingmanUnlocked();
}

// The maximum takes both a full sub-rank and the top rank. The rank is first held to 0 to 5, so
// with a `maxRank` of 5 a saved rank of 7 counts as 5, and the bar is full only once its sub-rank
// is full as well.
bool StepBarUpgrade::IsAtMaximum() const {
  const auto& level = upgradeData.upgradePlayerIndex;
  return level.subRank >= kGemStep && std::max(std::min(level.rank, kShownStars), 0) >= upgradeData.maxRank;
}

int StepBarUpgrade::Price() const { return payByStar ? upgradeData.GetStarToUpgrade() : upgradeData.GetGemToUpgrade(); }

// Only lights pips and never puts one out, so a caller whose count may have dropped runs
// ClearIndex first. A count beyond the list stops at its end, and 0 lights none.
void StepBarUpgrade::FillPips(int count) {
  const Engine::Sprite pip = NewUI::UpgradeSystem::Instance()->sprIndexStar;
  for (int i = 0; i < std::min(count, static_cast<int>(listIndex.size())); ++i) {
    listIndex[i]->SetSprite(pip);
    listIndex[i]->SetAlpha(1);
    listIndex[i]->SetEnabled(true);
  }
}

void StepBarUpgrade::ClearIndex() {
  for (const Engine::Ref<Engine::Image>& pip : listIndex) ResetPip(*pip);
}

void StepBarUpgrade::ChangeUI() {
  ClearIndex();
  // Built anew on each call, so the bar follows changes made elsewhere, such as a switch of
  // aircraft. `hasData_` tells the blink check and the price text that there is a level to read.
  upgradeData = UpgradePlayer(typeUpgrade);
  hasData_ = true;
  const auto& level = upgradeData.upgradePlayerIndex;
  FillPips(level.subRank);

  // A saved rank above the top still shows five stars.
  const int stars = level.rank > 0 ? std::min(level.rank, kShownStars) : 0;
  for (int i = 0; i < std::ssize(listStar); ++i) listStar[i]->Owner().SetActive(i < stars);

  const auto system = NewUI::UpgradeSystem::Instance();
  // The currency follows from the level, so a value of `payByStar` set in the scene is overwritten
  // here.
  payByStar = level.subRank != kGemStep;
  iconPrice->SetSprite(payByStar ? system->sprIconStar : system->sprIconGem);

  const bool atMaximum = IsAtMaximum();
  if (atMaximum) FillPips(static_cast<int>(listIndex.size()));
  buttonUpgrade->SetActive(!atMaximum);
  buttonUpgradeMax->SetActive(atMaximum);
  // Grey is the only mark of a lock here. The button stays active, since a tap on a locked wingman
  // bar opens the wingman panel.
  if (const auto grey = buttonUpgrade->Get<Engine::ColorEffect>()) grey->SetEnabled(IsBarLocked());

  textValueUpgrade->SetNumber(
      UpgradePlayer::GetValueUpgrade(typeUpgrade, UpgradePlayer::GetIndexLevelOfUpgrade(typeUpgrade)));
  // The new icon may differ in width from the old one, so its group is laid out again at once.
  if (const auto group = iconPrice->Owner().Parent()) Engine::Layout::RebuildNow(*group);
  EffectBlink();
}

void StepBarUpgrade::ChangeTextPricePayUpgrade() {
  if (!hasData_) upgradeData = UpgradePlayer(typeUpgrade), hasData_ = true;
  txtPricePay->SetNumber(Price());
  if (const auto group = txtPricePay->Owner().Parent()) Engine::Layout::RebuildNow(*group);
}

// A bar without data, locked or at its maximum does not blink. A balance equal to the price is
// enough, just as in Pay: 100 gold against a price of 100 blinks.
bool StepBarUpgrade::CheckConditionBlink() const {
  if (!hasData_ || IsBarLocked()) return false;
  const auto& level = upgradeData.upgradePlayerIndex;
  if (level.rank >= upgradeData.maxRank && level.subRank == kGemStep) return false;
  const auto wallet = GameUnit::Instance();
  return payByStar ? wallet->StarNumber() >= upgradeData.GetStarToUpgrade()
                   : wallet->GemNumber() >= upgradeData.GetGemToUpgrade();
}

void StepBarUpgrade::EffectBlink() {
  if (upgradeNoftication) upgradeNoftication->SetActive(CheckConditionBlink());
}

void StepBarUpgrade::ActiveUpgrade() {
  const auto handler = AirCraftHandler::Instance();
  // A locked aircraft ends the tap silently, while a locked wingman leads on to its panel.
  if (!handler->GetCurrentAircraft().isUnlocked) return;
  if (IsWingmanBar() && !handler->IsCurrentWingmanUnlocked()) {
    NewUI::UpgradeSystem::Instance()->OnClickOpenWingManPanel();
    return;
  }
  Run(Pay());
  FirebaseLogger::LogButtonClick("Menu", "Upgrade_Item");
  if (const auto list = StepBarSelectPlane::Instance()) list->CheckNotify();
}

// Each tap runs its own payment, which checks the balance as it starts: two quick taps with money for one step buy
// one step and open the not-enough popup for the other.
Engine::Routine StepBarUpgrade::Pay() {
  const auto wallet = GameUnit::Instance();
  // One price and one currency serve the check, the charge and the log, so the three agree.
  const int price = Price();
  const bool gold = payByStar;
  const bool affordable = gold ? wallet->StarNumber() >= price : wallet->GemNumber() >= price;
  if (!affordable) {
    SoundBase::Play(&SoundBase::Click);
    NewUI::UpgradeSystem::Instance()->ActivePopUpNotEnoughMoney(gold ? kNotEnoughGold : kNotEnoughGems);
    // The bar is redrawn after a refusal too, so that it shows the present level and price.
    ChangeUI();
    ChangeTextPricePayUpgrade();
    co_await Engine::Seconds(delayUpgrade);
    co_return;
  }
  // A wingman bar plays its own bursts; the others play the chosen aircraft's, if the list exists.
  if (IsWingmanBar()) {
    PlayParticleWingman();
  } else if (const auto list = StepBarSelectPlane::Instance()) {
    list->ActiveParticlePlane();
  }
  // The wallet has the last word: if it refuses the charge, nothing is logged and the level stays
  // as it was.
  if (gold ? !wallet->MinusStar(price) : !wallet->MinusGem(price)) co_return;
  LogManager::LogResource(ResourceConstants::FLOWTYPE_SINK, ResourceConstants::ITEM_UPGRADE_AIRCRAFT,
                          Engine::EnumName(typeUpgrade),
                          gold ? ResourceConstants::CURRENCY_GOLD : ResourceConstants::CURRENCY_GEM, price,
                          ClientDataCache::OpenLevelNormal());
  // Has to come before ChangeUI, which replaces `upgradeData` with a new copy and draws the bar
  // from that.
  upgradeData.Upgrade();
  SoundBase::Play(gold ? &SoundBase::upgradeClickStar : &SoundBase::upgradeClickGem);
  ChangeUI();
  ChangeTextPricePayUpgrade();
  co_await Engine::Seconds(delayUpgrade);
}

// Prepares only the dot's animator, the level, the currency and the price text; pips, stars and
// buttons wait for ChangeUI. The currency is set before the text, which depends on it.
void StepBarUpgrade::OpenStepBarUpgrade() {
  if (const auto dot = Owner().Find(nameDotNotify)) dotNotifyUpgrade = dot->Get<Engine::Animator>();
  upgradeData = UpgradePlayer(typeUpgrade);
  hasData_ = true;
  payByStar = upgradeData.upgradePlayerIndex.subRank != kGemStep;
  ChangeTextPricePayUpgrade();
}

// Takes no payment and checks no lock, so a caller that needs either has to see to it first.
void StepBarUpgrade::FullUpgrade() {
  if (!hasData_) upgradeData = UpgradePlayer(typeUpgrade), hasData_ = true;
  upgradeData.UpgradeFull();
  ClearIndex();
  FillPips(kShownStars);
  EffectBlink();
  // OpenStepBarUpgrade looks this animator up, so before that call there may be none to hide.
  if (dotNotifyUpgrade) dotNotifyUpgrade->Owner().SetActive(false);
}

void StepBarUpgrade::ShowInfoUpgrade() {
  if (bgUpgradeInfo) bgUpgradeInfo->SetActive(true);
}

void StepBarUpgrade::PlayParticleWingman() {
  for (const auto& burst : particleWingmans) {
    if (burst) burst->Play();
  }
}
