/*
 * Drives one aircraft's cell in the hangar list. OnStart shows either a price in gems or crafts,
 * or the use button, and binds the clicks. Selecting a cell makes its aircraft the chosen one and
 * unselects the previous cell, while using it saves it as the player's plane. The two states are
 * separate, so a locked aircraft can be selected but offers no use button. Both ways of buying end
 * in UnlockPlane, which turns the locked cell into an owned one.
 */
#include "Game/Menu/Hangar/AircraftItem.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Enum.h"
#include "Engine/Core/Format.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ColorEffect.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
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

namespace {

constexpr int kNotEnoughGems = 1;

}  // namespace

REGISTER_COMPONENT(AircraftItem);

void AircraftItem::Describe(Engine::Schema<AircraftItem>& schema) {
  using Self = AircraftItem;
  schema.Field("anim", &Self::anim);
  schema.Field("selfButton", &Self::selfButton).Required();
  schema.Field("kind", &Self::kind);
  schema.Field("effect", &Self::effect);
  schema.Field("buttonSetUse", &Self::buttonSetUse).Required();
  schema.Field("useText", &Self::useText).Required();
  schema.Field("buttonBuyGem", &Self::buttonBuyGem).Required();
  schema.Field("priceGem", &Self::priceGem).Required();
  schema.Field("buttonBuyCraft", &Self::buttonBuyCraft).Required();
  schema.Field("priceCraft", &Self::priceCraft).Required();
  schema.Field("background", &Self::background);
  schema.Field("backgroundGray", &Self::backgroundGray);
  schema.Field("backgroundNormal", &Self::backgroundNormal);
  schema.Operation("SetSelected", &Self::SetSelected);
  schema.Operation("SetUnSelected", &Self::SetUnSelected);
  schema.Operation("SetUse", &Self::SetUse);
  schema.Operation("SetNotUse", &Self::SetNotUse);
  schema.Operation("ActiveBuyPlaneByGem", &Self::ActiveBuyPlaneByGem);
  schema.Operation("ActiveBuyPlaneByCraft", &Self::ActiveBuyPlaneByCraft);
  schema.Operation("UnlockPlane", &Self::UnlockPlane);
}

// The cell keeps no copy of the record: each call looks it up by kind, so that isUnlocked is read
// as it stands now.
Vuzad::Data::AirCraftInfo& AircraftItem::Aircraft() const { return AirCraftHandler::Instance()->GetAirCraft(kind); }

// Set on waking because OnStart needs it to decide whether the buy buttons can be pressed.
void AircraftItem::OnWake() { isComingSoon = Aircraft().name == kComingSoon; }

void AircraftItem::OnStart() {
  const Vuzad::Data::AirCraftInfo& aircraft = Aircraft();
  if (!aircraft.isUnlocked) {
    buttonSetUse->Owner().SetActive(false);
    // The craft price alone picks the currency: a craftToBuy of 50 shows the craft button, and 0
    // shows the gem button, whatever the gem price is.
    const bool forCrafts = aircraft.craftToBuy > 0;
    buttonBuyGem->Owner().SetActive(!forCrafts);
    buttonBuyCraft->Owner().SetActive(forCrafts);
    if (forCrafts) {
      craftCollected = AirCraftHandler::Instance()->GetCurrentPlaneCraft(kind);
      ShowCraftPrice();
    } else {
      priceGem->SetNumber(aircraft.gemToBuy);
    }
    if (isComingSoon) {
      // Just one of the two is visible, but disabling both saves asking which.
      buttonBuyGem->SetInteractable(false);
      buttonBuyCraft->SetInteractable(false);
    }
    if (background) background->SetSprite(backgroundGray);
  } else {
    buttonBuyGem->Owner().SetActive(false);
    buttonBuyCraft->Owner().SetActive(false);
    LookOwned();
  }
  // The cells bind their own buttons; content leaves them unbound.
  selfButton->onClick.Subscribe(this, &AircraftItem::OnClickSelf);
  buttonSetUse->onClick.Subscribe(this, &AircraftItem::SetUse);
  buttonBuyGem->onClick.Subscribe(this, &AircraftItem::ActiveBuyPlaneByGem);
  buttonBuyCraft->onClick.Subscribe(this, &AircraftItem::ActiveBuyPlaneByCraft);
}

void AircraftItem::LookOwned() {
  if (!effect) return;
  effect->SetEnabled(false);
  if (background) background->SetSprite(backgroundNormal);
}

void AircraftItem::ShowCraftPrice() {
  // Owned over needed, for example "12/50".
  priceCraft->SetText(Engine::Format("{0}/{1}", craftCollected, Aircraft().craftToBuy));
}

// The plane in use keeps its button, but greyed out of use and with the term "used", so that it
// cannot be chosen twice.
void AircraftItem::ShowUseButton(bool inUse) {
  buttonSetUse->SetInteractable(!inUse);
  useText->SetTerm(inUse ? "used" : "use");
}

void AircraftItem::SetSelected(bool force) {
  if (!force && isSelected) return;
  const auto handler = AirCraftHandler::Instance();
  const auto list = StepBarSelectPlane::Instance();
  // Read before ChooseAirCraft replaces it below. Read later, it would name this cell, and the old
  // one would stay highlighted.
  const int previous = handler->GetChoosingAirCraft();
  if (previous != Index()) {
    // The list is indexed by aircraft kind, so its cells must stand in that order. The call is
    // forced so that the old cell goes inactive even if it was never marked as selected.
    list->listAircraftItem.at(previous)->SetUnSelected(true);
    SoundBase::Play(&SoundBase::Click);
  }
  // Its height in the list, also when it sits in a slot of the list's layout.
  const Engine::Vec2 middle = Engine::RectTransform::Of(Owner()).ScreenBounds().Center();
  list->ScrollTo(list->content->ScreenToLocal(middle).y);
  handler->ChooseAirCraft(kind);

  const Vuzad::Data::AirCraftInfo& aircraft = Aircraft();
  if (aircraft.isUnlocked) {
    // The saved plane counts here, not the one just chosen: with plane 0 saved, selecting an owned
    // plane 2 offers "use".
    ShowUseButton(Index() == StepBarSelectPlane::SavedPlane());
  } else if (aircraft.craftToBuy > 0) {
    // Crafts may have been gained or spent since the text was last written; it is rewritten only
    // when the count has changed.
    if (const int owned = handler->GetCurrentPlaneCraft(kind); owned != craftCollected) {
      craftCollected = owned;
      ShowCraftPrice();
    }
  }
  isSelected = true;
  if (anim) {
    // The opposite trigger is cleared first, so that one still pending from a quick change of
    // selection cannot turn the cell back. SetUnSelected does the same the other way round.
    anim->ResetTrigger("Inactive");
    anim->SetTrigger("Active");
  }
  list->OpenPlane(Index());
  Owner().BringToFront();  // over its neighbours, in its own slot of the list
}

void AircraftItem::SetUnSelected(bool force) {
  if (!force && !isSelected) return;
  isSelected = false;
  if (!anim) return;
  anim->ResetTrigger("Active");
  anim->SetTrigger("Inactive");
}

void AircraftItem::SetUse() {
  const auto list = StepBarSelectPlane::Instance();
  if (list->IDPlane == Index()) return;
  // IDPlane may lie outside the list, in which case there is no old cell to release. The release
  // has to come before IDPlane is overwritten, as the old value is what finds that cell.
  if (list->IDPlane >= 0 && list->IDPlane < std::ssize(list->listAircraftItem)) {
    list->listAircraftItem[list->IDPlane]->SetNotUse();
  }
  list->IDPlane = Index();
  ClientDataCache::SetKeySavePlane(Index());
  ShowUseButton(true);
  SoundBase::Play(&SoundBase::Click);
}

void AircraftItem::SetNotUse() { ShowUseButton(false); }

void AircraftItem::ActiveBuyPlaneByGem() {
  SoundBase::Play(&SoundBase::Click);
  const Vuzad::Data::AirCraftInfo& aircraft = Aircraft();
  if (aircraft.isUnlocked) return;  // a second tap of a button that is on its way out
  const auto wallet = GameUnit::Instance();
  if (wallet->GemNumber() < aircraft.gemToBuy) {
    NewUI::UpgradeSystem::Instance()->ActivePopUpNotEnoughMoney(kNotEnoughGems);
    return;
  }
  // Copied before the unlock, so that the log reports the sum that was paid.
  const int price = aircraft.gemToBuy;
  // The wallet can still refuse after the comparison above, and then nothing is unlocked or
  // logged.
  if (!wallet->MinusGem(price)) return;
  UnlockPlane();
  LogManager::LogResource(ResourceConstants::FLOWTYPE_SINK, ResourceConstants::ITEM_BUY_AIRCRAFT,
                          Engine::EnumName(kind), ResourceConstants::CURRENCY_GEM, price,
                          ClientDataCache::OpenLevelNormal());
}

void AircraftItem::ActiveBuyPlaneByCraft() {
  SoundBase::Play(&SoundBase::Click);
  if (Aircraft().isUnlocked) return;
  // The unlock is handed over as a callback: this method neither compares the crafts with the
  // price nor unlocks anything itself.
  AirCraftHandler::Instance()->MinusPlaneCraft(kind, Aircraft().craftToBuy, [this] { UnlockPlane(); });
}

void AircraftItem::UnlockPlane() {
  // Comes before the list and the wingman button are updated, so that whatever they read about
  // this aircraft is read after the unlock.
  AirCraftHandler::Instance()->UnlockAirCraft(kind);
  LookOwned();
  buttonBuyGem->Owner().SetActive(false);
  buttonBuyCraft->Owner().SetActive(false);
  buttonSetUse->Owner().SetActive(true);
  // Buying does not switch planes: the button now reads "use", and the player has to press it.
  ShowUseButton(false);
  const auto list = StepBarSelectPlane::Instance();
  list->UpdateBoardPlane();
  list->ChangeStatePlaneUI(Index());
  NewUI::UpgradeSystem::Instance()->ButtonWingmanStatus(Index(), true);
  FirebaseLogger::LogButtonClick("Menu", "Buy_Plane_From_UI_Upgrade");
}
