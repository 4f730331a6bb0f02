/*
 * Runs the supplies page: its two tabs, the lucky wheel popup and the purchase of wheel tickets
 * for gold. OnStart loads the prices once, fills the labels and subscribes the ticket count to the
 * wallet's event. Both tab buttons go through ShowTab, which keeps the remembered tab, the visible
 * panel and the highlights in step. Popups are opened and closed through KivManager, and the
 * purchase itself works on GameUnit.
 */
#include "Game/Rewards/Supplies/UISupplies.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/AnimatedView.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Game/Analytics/LogManager.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Foundation/Tables/RewardSheets.h"
#include "Game/Menu/Navigation/NavManager.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Game/Menu/Popups/KivPopupStack.h"
#include "Game/Rewards/Supplies/PoolTicketUI.h"

using Vuzad::Data::GameUnit;

namespace {

constexpr int kSuppliesPage = 1;

}  // namespace

REGISTER_COMPONENT(UISupplies);

void UISupplies::Describe(Engine::Schema<UISupplies>& schema) {
  schema.Field("lightButtonSupplies", &UISupplies::lightButtonSupplies);
  // The two tabs and the wheel panel are required and are used without a test; the code below
  // tests its other references before using them.
  schema.Field("suppliesTab", &UISupplies::suppliesTab).Required();
  schema.Field("lightButtonFreeGift", &UISupplies::lightButtonFreeGift);
  schema.Field("freeGiftTab", &UISupplies::freeGiftTab).Required();
  schema.Field("buttonBuyNormalBoxByGem", &UISupplies::buttonBuyNormalBoxByGem);
  schema.Field("buttonBuyEpicBoxByGem", &UISupplies::buttonBuyEpicBoxByGem);
  schema.Field("buttonBuyTicket", &UISupplies::buttonBuyTicket);
  schema.Field("effectTicket", &UISupplies::effectTicket);
  schema.Field("countTicketLuckyWheel", &UISupplies::countTicketLuckyWheel);
  schema.Field("textPriceTicket", &UISupplies::textPriceTicket);
  schema.Field("panelLuckyWheel", &UISupplies::panelLuckyWheel).Required();
  schema.Field("panelNotEnoughGold", &UISupplies::panelNotEnoughGold);
  schema.Field("menuShop", &UISupplies::menuShop);
  schema.Operation("OnClickTabFreeGift", &UISupplies::OnClickTabFreeGift);
  schema.Operation("OnClickTabSupplies", &UISupplies::OnClickTabSupplies);
  schema.Operation("OnClickOpenLuckyWheel", &UISupplies::OnClickOpenLuckyWheel);
  schema.Operation("OnClickBuyLuckyWheelTicket", &UISupplies::OnClickBuyLuckyWheelTicket);
  schema.Operation("SetKivEscTrue", &UISupplies::SetKivEscTrue);
  schema.Operation("ChangePreviousShopMenu", &UISupplies::ChangePreviousShopMenu);
  schema.Operation("PlaySoundClick", &UISupplies::PlaySoundClick);
}

void UISupplies::OnWake() {
  if (!instance) instance = this;
}

void UISupplies::OnStart() {
  const auto& prices = SupplyFreeGiftChestSheet::Get(0);
  // Kept for the purchase, so that the price on the labels is also the price charged.
  _spinTicketPrice = prices.goldToBuyTicket;
  ShowTicketCount();
  if (textPriceTicket) textPriceTicket->SetNumber(_spinTicketPrice);
  SetButtonText(buttonBuyTicket, _spinTicketPrice);
  SetButtonText(buttonBuyNormalBoxByGem, prices.gemToBuyNormalBox);
  SetButtonText(buttonBuyEpicBoxByGem, prices.gemToBuyEpicBox);
  // Subscribed after the first ShowTicketCount above; from here on the event keeps the label
  // current.
  GameUnit::SpinTicketUpdateSuccess.Subscribe(this, &UISupplies::ShowTicketCount);
}

void UISupplies::OnDestroy() {
  // The remembered tab goes back to free gifts, so a choice made on this page does not outlast it.
  InFreeGiftTab = true;
  if (instance.Get() == this) instance = {};
}

void UISupplies::ShowTicketCount() {
  if (countTicketLuckyWheel)
    countTicketLuckyWheel->SetText("x" + std::to_string(GameUnit::Instance()->SpinTicketNumber()));
}

void UISupplies::SetButtonText(const Engine::Ref<Engine::Button>& button, int value) {
  if (!button) return;
  // The search includes inactive children, so a label that is hidden at start still gets its
  // price.
  if (const auto label = button->Owner().GetInChildren<Engine::Text>(Engine::Search::IncludeInactive))
    label->SetNumber(value);
}

// The choice is recorded first, then each highlight and panel is set from the same flag, so
// exactly one of the two panels is left active.
void UISupplies::ShowTab(bool freeGifts) {
  InFreeGiftTab = freeGifts;
  ShowHighlight(lightButtonFreeGift, freeGifts);
  freeGiftTab->SetActive(freeGifts);
  ShowHighlight(lightButtonSupplies, !freeGifts);
  suppliesTab->SetActive(!freeGifts);
  PlaySoundClick();
}

void UISupplies::ShowHighlight(const Engine::Ref<Engine::Object>& light, bool chosen) {
  if (!light) return;
  // The light's parent is taken to be the tab's button. Its toggle is set without notifying, so
  // that the change does not run the toggle's own handlers and switch the tab a second time.
  light->SetActive(chosen);
  // A tab switched by the swipe menu, not by its own button, must still take the next tap on the other one.
  if (const auto button = light->Parent(); button)
    if (const auto toggle = button->Get<Engine::Toggle>()) toggle->SetOnWithoutNotify(chosen);
}

void UISupplies::OnClickTabFreeGift() {
  ShowTab(true);
  // The wheel popup would otherwise stay open over the free gifts. It is closed only if it is
  // active.
  if (panelLuckyWheel->Owner().IsActive()) KivManager::Instance()->ClosePopup(panelLuckyWheel);
}

void UISupplies::OnClickTabSupplies() { ShowTab(false); }

void UISupplies::OnClickOpenLuckyWheel() {
  KivManager::Instance()->OpenPopup(panelLuckyWheel);
  PlaySoundClick();
}

void UISupplies::OnClickBuyLuckyWheelTicket() {
  const auto wallet = GameUnit::Instance();
  // A balance equal to the price is enough: at a price of 500, 499 opens the panel, if there is
  // one, and 500 buys the ticket and leaves 0.
  if (wallet->StarNumber() < _spinTicketPrice) {
    if (panelNotEnoughGold) KivManager::Instance()->OpenPopup(panelNotEnoughGold);
  } else {
    wallet->MinusStar(_spinTicketPrice);
    // The count label is not set here; ShowTicketCount is subscribed to the wallet's ticket event
    // for that.
    wallet->AddSpinTicket(1);
    // The icon is decoration: with no PoolTicketUI the ticket is still bought.
    if (const auto tickets = PoolTicketUI::Instance()) tickets->SpawnTicketLuckyWheel();
    // Logged only on the branch that spent the gold, with the amount taken.
    LogManager::LogResource(ResourceConstants::FLOWTYPE_SINK, ResourceConstants::ITEM_SUPPLY_FREEGIFT,
                            ResourceConstants::ITEM_SUPPLY_LUCKYWHEEL, ResourceConstants::CURRENCY_GOLD,
                            _spinTicketPrice, ClientDataCache::OpenLevelNormal());
  }
  PlaySoundClick();
}

void UISupplies::SetKivEscTrue() { KivManager::Instance()->EscIsBack = true; }

void UISupplies::ChangePreviousShopMenu() {
  // The popup stack is emptied before the return route is set: the previous page becomes supplies,
  // going back is forced, and the shop menu is given the menu that is active now as its previous
  // one.
  KivPopupStack::Instance()->CloseAllStack();
  NavManager::previousNavItem = kSuppliesPage;
  const auto kiv = KivManager::Instance();
  kiv->ForceToBack = true;
  if (menuShop) menuShop->PreviousMenu = kiv->CurActiveMenu;
}

void UISupplies::PlaySoundClick() { SoundBase::Play(&SoundBase::Click, 1); }
