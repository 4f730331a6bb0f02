/*
 * Hands the weekend offer its countdown, closes it when the time runs out and disables the buttons
 * that can't be used. The seconds left until Sunday night are measured on waking; a showing passes
 * them to the IAPTimeManager after three end-of-frame waits, and its TimedOut then hides the
 * popup. DeActiveTimer takes the countdown away, after which showing the popup starts nothing.
 */
#include "Game/Menu/Offers/Event/EventOfferUI.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/AnimatedView.h"
#include "Engine/UI/Button.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/AirCraftHandler.h"
#include "Game/Foundation/Helper.h"
#include "Game/Menu/Offers/IAPComponent.h"
#include "Game/Menu/Offers/Timers/IAPTimeManager.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Game/Rewards/Event/EventInit.h"

namespace {

constexpr int kFramesToWait = 3;

void HideIfShown(Engine::Object& object) {
  if (!object.IsActive()) return;
  if (const auto popup = object.Get<Engine::Popup>()) {
    popup->Hide();
  } else {
    object.SetActive(false);
  }
}

}  // namespace

REGISTER_COMPONENT(EventOfferUI);
REGISTER_COMPONENT(EventIAPUnit);

void EventOfferUI::Describe(Engine::Schema<EventOfferUI>& schema) {
  using Self = EventOfferUI;
  schema.Field("iapComponent", &Self::iapComponent).Required();
  schema.Field("timer", &Self::timer);
  schema.Operation("Close", &Self::Close);
  schema.Operation("OnOffer", &Self::OnOffer);
  schema.Operation("DeActiveTimer", &Self::DeActiveTimer);
  schema.Operation("DeActiveOffer", &Self::DeActiveOffer);
  schema.Operation("PlaySoundClick", &Self::PlaySoundClick);
}

void EventOfferUI::OnWake() {
  if (!timer) timer = Owner().Get<IAPTimeManager>();
  // timing keeps its 0 here, which OnEnable also takes as nothing left to offer.
  if (!EventInit::IsInitialized) {
    HideIfShown(Owner());
    return;
  }
  timing = Helper::UntilSundayNight();
}

void EventOfferUI::OnEnable() {
  if (disableTimer) return;
  if (timing <= 0) {
    HideIfShown(Owner());
    return;
  }
  // Hiding the popup doesn't unsubscribe, so subCount stops a new showing from adding a second
  // handler.
  if (subCount == 0 && timer) {
    timer->TimedOut.Subscribe(this, &EventOfferUI::DeActiveOffer);
    subCount = 1;
  }
  Run(OfferAfterThreeFrames());
}

void EventOfferUI::OnDestroy() {
  if (timer) timer->TimedOut.Unsubscribe(this);
}

Engine::Routine EventOfferUI::OfferAfterThreeFrames() {
  for (int frame = 0; frame < kFramesToWait; ++frame) co_await Engine::EndOfFrame();
  OnOffer(timing);
}

void EventOfferUI::OnOffer(int time) {
  if (!timer) return;
  timer->SetMaxTimeExtend(time);
  timer->InitOfferTime();
}

void EventOfferUI::DeActiveTimer() {
  // Makes later OnEnable calls return before their check of timing, so the popup can stay open
  // with no weekend time left.
  disableTimer = true;
  // The hub calls this before the popup has first been shown.
  if (!timer) timer = Owner().Get<IAPTimeManager>();
  if (timer) {
    timer->TimedOut.Unsubscribe(this);
    timer->DeActiveTime();
  }
  subCount = 0;
}

void EventOfferUI::DeActiveOffer() { HideIfShown(Owner()); }

void EventOfferUI::Close() {
  SoundBase::Play(&SoundBase::Click);
  KivManager::Instance()->Back();
  // The hub opens the book at the end of the frame at the earliest, after Back has been called for
  // this popup.
  iapComponent->OpenNotesExtend();
}

void EventOfferUI::PlaySoundClick() { SoundBase::Play(&SoundBase::Click); }

// ---- Its buttons

void EventIAPUnit::Describe(Engine::Schema<EventIAPUnit>& schema) {
  schema.Field("isBuyEventItem", &EventIAPUnit::isBuyEventItem);
  schema.Field("aircraft", &EventIAPUnit::aircraft);
}

void EventIAPUnit::OnEnable() {
  // The first test guards Instance(), which is reached only once the event is initialised. Nothing
  // in this class enables the button again.
  if (!EventInit::IsInitialized || EventInit::Instance()->TimedOutEvent) SetInteractable(false);
}

void EventIAPUnit::OnStart() {
  const auto hangar = Vuzad::Data::AirCraftHandler::Instance();
  // An aircraft already owned isn't offered again; buttons for event items skip this test.
  if (!isBuyEventItem && hangar->IsUnlockAircraftAt(static_cast<int>(aircraft))) SetInteractable(false);
}

void EventIAPUnit::SetInteractable(bool value) const {
  if (const auto button = Owner().Get<Engine::Button>()) button->SetInteractable(value);
}
