/*
 * Sells the wingman of the chosen aircraft, for gems or for wingman crafts. OnEnable copies the
 * choice and its table row into currentKind and the two price fields, and the purchase handlers
 * work from these, so the panel has to be enabled again after the choice changes. Both handlers
 * first check that the aircraft is owned and the wingman is not, then take the payment, unlock the
 * wingman and call ShowOwned, which shows the wingmen in the display and switches the panel off.
 * UpdateBarUpgrade then redraws the upgrade bars.
 */
#include "Game/Menu/Hangar/Upgrade/WingmanPanel.h"

#include "Engine/Core/Format.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/AnimatedView.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Text.h"
#include "Game/Analytics/LogManager.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/AirCraftHandler.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Foundation/Tables/AircraftSheets.h"
#include "Game/Menu/Hangar/StepBarSelectPlane.h"
#include "Game/Menu/Hangar/Upgrade/StepBarUpgrade.h"
#include "Game/Menu/Hangar/Upgrade/UpgradeSystem.h"
#include "Game/Menu/Popups/KivManager.h"

using Vuzad::Data::AirCraftHandler;
using Vuzad::Data::GameUnit;

namespace {

// In each aircraft's entry of the display, the aircraft comes first and its two wingmen after it.
constexpr int kFirstWingmanChild = 1;
constexpr int kSecondWingmanChild = 2;

// Expects the text somewhere under the button's first child. Inactive objects are searched too, so
// a label that is switched off is still found.
Engine::Ref<Engine::Text> PriceText(const Engine::Object& button) {
  return button.Child(0)->GetInChildren<Engine::Text>(Engine::Search::IncludeInactive);
}

}  // namespace

REGISTER_COMPONENT(WingmanPanel);

void WingmanPanel::Describe(Engine::Schema<WingmanPanel>& schema) {
  using Self = WingmanPanel;
  schema.Field("listArtWingman", &Self::listArtWingman);
  schema.Field("contentPlane", &Self::contentPlane).Required();
  schema.Field("wingmanA", &Self::wingmanA).Required();
  schema.Field("wingmanB", &Self::wingmanB).Required();
  schema.Field("wingmanName", &Self::wingmanName).Required();
  schema.Field("btnBuyWingmanGem", &Self::btnBuyWingmanGem).Required();
  schema.Field("btnBuyWingmanCraft", &Self::btnBuyWingmanCraft).Required();
  schema.Field("btnShowWingmanA", &Self::btnShowWingmanA);
  schema.Field("btnShowWingmanB", &Self::btnShowWingmanB);
  schema.Field("popupUnlockAircraftBeforeWingman", &Self::popupUnlockAircraftBeforeWingman).Required();
  schema.Operation("OnClickBuyWingmanByGem", &Self::OnClickBuyWingmanByGem);
  schema.Operation("OnClickBuyWingmanByCraftItem", &Self::OnClickBuyWingmanByCraftItem);
  schema.Operation("UpdateBarUpgrade", &Self::UpdateBarUpgrade);
  schema.Operation("PlaySoundClick", &Self::PlaySoundClick);
}

void WingmanPanel::OnEnable() {
  const auto handler = AirCraftHandler::Instance();
  currentKind = static_cast<Vuzad::Data::AirCraftKind>(handler->GetChoosingAirCraft());
  const WingmanInfoSheet& row = WingmanInfoSheet::Get(Index());
  wingmanName->SetText(row.name);
  buy_wingman_gems = row.gemToBuy;
  buy_wingman_crafts = row.craftToBuy;

  // The craft price decides alone: a row with 30 crafts shows the craft button whatever its gem
  // price is, and a row with 0 crafts shows the gem button.
  const bool forCrafts = buy_wingman_crafts > 0;
  btnBuyWingmanGem->SetActive(!forCrafts);
  btnBuyWingmanCraft->SetActive(forCrafts);
  if (forCrafts) {
    // Reads as owned over needed: 12 crafts towards a price of 30 give "12/30".
    PriceText(*btnBuyWingmanCraft)
        ->SetText(Engine::Format("{0}/{1}", handler->GetCurrentWingmanCraft(currentKind), buy_wingman_crafts));
  } else {
    PriceText(*btnBuyWingmanGem)->SetNumber(buy_wingman_gems);
  }
  // The texts and the active states have just changed, so both buttons are laid out again within
  // this call.
  Engine::Layout::RebuildNow(*btnBuyWingmanGem);
  Engine::Layout::RebuildNow(*btnBuyWingmanCraft);

  // The art is indexed by aircraft kind. An aircraft beyond the list, or with an empty slot,
  // leaves both images as they were.
  if (Index() < std::ssize(listArtWingman) && listArtWingman[Index()]) {
    const Engine::Sprite art = listArtWingman[Index()]->GetSprite();
    wingmanA->SetSprite(art);
    wingmanB->SetSprite(art);
  }
}

// Opens a popup as a side effect, so it suits the answer to a click and not a silent test. Both
// purchase handlers ask it first, and for a locked aircraft the && stops there.
bool WingmanPanel::CheckAircraftOwned() const {
  if (AirCraftHandler::Instance()->GetCurrentAircraft().isUnlocked) return true;
  KivManager::Instance()->OpenPopup(popupUnlockAircraftBeforeWingman);
  return false;
}

void WingmanPanel::ShowOwned() {
  for (const auto& button : {btnShowWingmanA, btnShowWingmanB}) {
    // The two buttons are not required fields, so either may be unset.
    if (button) button->SetActive(false);
  }
  UpdateWingmanStatus(Index(), true);
  // Switching the panel off does not end the purchase: the caller carries on after this returns,
  // with the log entry and the bars.
  Owner().SetActive(false);
}

void WingmanPanel::OnClickBuyWingmanByGem() {
  const auto handler = AirCraftHandler::Instance();
  const auto wallet = GameUnit::Instance();
  // A wingman that is already owned is not sold again.
  if (CheckAircraftOwned() && !handler->IsWingmanUnlockAtIndex(Index())) {
    // A price of 100 sends a player with 99 gems to the popup, while one with exactly 100 goes on
    // to pay.
    if (wallet->GemNumber() < buy_wingman_gems) {
      NewUI::UpgradeSystem::Instance()->ActivePopUpNotEnoughMoney(NewUI::UpgradeSystem::kNotEnoughGems);
    } else if (wallet->MinusGem(buy_wingman_gems)) {
      // Reached only once MinusGem has returned true, so a refused payment unlocks nothing and
      // logs nothing.
      handler->UnlockWingmanKind(Index());
      ShowOwned();
      LogManager::LogResource(ResourceConstants::FLOWTYPE_SINK, ResourceConstants::ITEM_BUY_WINGMAN,
                              handler->GetCurrentAircraft().name, ResourceConstants::CURRENCY_GEM, buy_wingman_gems,
                              ClientDataCache::OpenLevelNormal());
    }
  }
  // Runs on every path through the handler, even when nothing was bought.
  UpdateBarUpgrade();
  PlaySoundClick();
}

void WingmanPanel::OnClickBuyWingmanByCraftItem() {
  const auto handler = AirCraftHandler::Instance();
  if (CheckAircraftOwned() && !handler->IsWingmanUnlockAtIndex(Index())) {
    // The number of crafts is not compared here. Unlocking sits in the callback, so it happens
    // only if MinusWingmanCraft calls it. Index() is read at that moment, not at the click.
    handler->MinusWingmanCraft(currentKind, buy_wingman_crafts, [this, handler] {
      handler->UnlockWingmanKind(Index());
      ShowOwned();
      // Like a purchase with gems, this one takes the grey off the wingman bar at once.
      UpdateBarUpgrade();
    });
  }
  PlaySoundClick();
}

void WingmanPanel::UpdateWingmanStatus(int indexWingman, bool active) {
  // An index without an entry in the display is passed over.
  if (indexWingman < 0 || indexWingman >= contentPlane->ChildCount()) return;
  const Engine::Ref<Engine::Object> entry = contentPlane->Child(indexWingman);
  for (const int child : {kFirstWingmanChild, kSecondWingmanChild}) {
    // An entry with two children has just one wingman, so only child 1 is switched. Child 0, the
    // aircraft itself, is left alone here.
    if (child < entry->ChildCount()) entry->Child(child)->SetActive(active);
  }
}

void WingmanPanel::UpdateBarUpgrade() {
  const auto list = StepBarSelectPlane::Instance();
  if (!list) return;
  // Every bar is redrawn and not just the wingman's, because spending gems can also change which
  // other steps are affordable.
  for (const Engine::Ref<StepBarUpgrade>& bar : list->listStepBatUpgrade) {
    bar->ChangeUI();
    bar->ChangeTextPricePayUpgrade();
    bar->EffectBlink();
  }
}

void WingmanPanel::PlaySoundClick() { SoundBase::Play(&SoundBase::Click); }
