/*
 * Decides which offers the menu shows and opens their popups. On waking it picks between the
 * weekend and the end-of-event countdown; on starting it connects the signals and reads the
 * event's dates, which OnUpdate then counts down frame by frame to switch the event button.
 * EventInit's TimedOutEvent is the state shared with other offers, and it also tells OnUpdate
 * whether a change has been handled. Opening by itself hangs on autoOpenSaleNotes, a static flag
 * that this code only ever lowers, so the book comes up unasked at most once a launch.
 */
#include "Game/Menu/Offers/IAPComponent.h"

#include "Engine/Scene/Describe.h"
#include "Engine/Time/Clock.h"
#include "Engine/UI/AnimatedView.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/AirCraftHandler.h"
#include "Game/Foundation/Helper.h"
#include "Game/Foundation/Logger.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Menu/Offers/Banners/UIScrollManager.h"
#include "Game/Menu/Offers/Book/UiIAPHandler.h"
#include "Game/Menu/Offers/Daily/DailyRewards.h"
#include "Game/Menu/Offers/Event/EventOfferUI.h"
#include "Game/Menu/Offers/Gems/GemUiIAPHandler.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Game/Rewards/Event/EventInit.h"
#include "Game/Rewards/Event/EventItemUI.h"
#include "Game/Rewards/Timers/UITimeManager.h"

using Engine::TimeSpan;

namespace {

constexpr int kPapers = 3;
/// The book opens by itself only for a player who has come this far.
constexpr int kLastLevelWithoutBook = 4;
constexpr char kEventOpen[] = "luckybox_btn_open";
constexpr char kEventOff[] = "off_text";

bool IsWeekend() { return Helper::IsSameDay(Engine::Weekday::Saturday) || Helper::IsSameDay(Engine::Weekday::Sunday); }

bool EveryAircraftOwned() { return Vuzad::Data::AirCraftHandler::Instance()->IsUnlockAllAircaft(); }

Engine::Ref<EventInit> Event() { return EventInit::Instance(); }

}  // namespace

REGISTER_COMPONENT(IAPComponent);

void IAPComponent::Describe(Engine::Schema<IAPComponent>& schema) {
  using Self = IAPComponent;
  schema.Field("Notes", &Self::Notes);
  schema.Field("gemIAP", &Self::gemIAP).Required();
  schema.Field("dotShopNotify", &Self::dotShopNotify).Required();
  schema.Field("dotTabShopNotify", &Self::dotTabShopNotify).Required();
  schema.Field("dotEvent", &Self::dotEvent);
  schema.Field("buttonEvent", &Self::buttonEvent).Required();
  schema.Field("eventTimerStatus", &Self::eventTimerStatus).Required();
  schema.Field("offerScrollManager", &Self::offerScrollManager).Required();
  schema.Field("eventUI", &Self::eventUI);
  schema.Field("introEvent", &Self::introEvent);
  schema.Field("offerEventUI", &Self::offerEventUI);
  schema.Field("offerShopPack", &Self::offerShopPack).Required();
  schema.Field("textEventTimeManager", &Self::textEventTimeManager).Required();
  schema.Field("textEventTimeManagerExtend", &Self::textEventTimeManagerExtend).Required();
  schema.Operation("OpenNotes", &Self::OpenNotes);
  schema.Operation("OpenNotesWithPage", &Self::OpenNotesWithPage);
  schema.Operation("OpenOfferEvent", &Self::OpenOfferEvent);
  schema.Operation("OpenEventProgress", &Self::OpenEventProgress);
  schema.Operation("OpenIntroAircraft", &Self::OpenIntroAircraft);
  schema.Operation("DisableEvent", &Self::DisableEvent);
  schema.Operation("OpenNotesExtend", &Self::OpenNotesExtend);
  schema.Operation("NotifyEvent", &Self::NotifyEvent);
  schema.Operation("ShopNotify", &Self::ShopNotify);
  schema.Operation("EventStatus", &Self::EventStatus);
  schema.Operation("OnUpdateEventTime", &Self::OnUpdateEventTime);
}

// ---- Menu load

void IAPComponent::OnWake() {
  // With every aircraft owned the hub doesn't listen at all, so after the reward neither the book
  // nor the weekend event offer opens by itself.
  if (!EveryAircraftOwned() && subCounter == 0) {
    DailyRewards::OnClaimDone.Subscribe(this, &IAPComponent::AutoOpenNotes);
    subCounter = 1;
  }
  // Runs before OnStart rewrites TimedOutEvent from the cached dates, so it sees the value that
  // EventInit holds at this point.
  CloseOfferIfCondition();
  Event()->CurrentMode = EventInit::PlayMode::NONE;  // the menu is no play
}

void IAPComponent::CloseOfferIfCondition() {
  const auto event = Event();
  const int timeToEvent = event->TimeToEvent;
  const bool timedOut = event->TimedOutEvent;
  const bool weekend = IsWeekend();
  if (!timedOut && weekend) {
    offerShopPack->SetActive(true);
    StartOfferCountdown(Helper::UntilSundayNight());
  }
  if (timedOut || !weekend) offerScrollManager->indexIgnore = 0;
  // The last days win over the weekend. With a checkpoint of 2 the limit is 172800 seconds: on a
  // Saturday with 100000 left, the countdown to Sunday night set above is replaced by the event's
  // own end.
  if (!timedOut && timeToEvent < event->daysBeforeEventEndCheckpoint * 86400) {
    offerScrollManager->indexIgnore = -1;
    offerShopPack->SetActive(true);
    StartOfferCountdown(timeToEvent);
    if (offerEventUI) {
      if (const auto offer = offerEventUI->Owner().Get<EventOfferUI>()) offer->DeActiveTimer();
    }
    // Skips the hiding below, so in the last days the event offer stays open on a weekday too.
    return;
  }
  if (offerEventUI && offerEventUI->Owner().IsActive() && (timedOut || !weekend)) offerEventUI->Hide();
}

void IAPComponent::StartOfferCountdown(int seconds) const {
  textEventTimeManagerExtend->maxTime = seconds;
  textEventTimeManagerExtend->allowSave = false;
  textEventTimeManagerExtend->InitTimeExtend();
}

void IAPComponent::OnStart() {
  textEventTimeManager->TimedOut.Subscribe(this, &IAPComponent::EventStatus);
  // Connected before CheckSaleOff below, whose signal gives the red dots their first state.
  gemIAP->SaleOff.Subscribe(this, &IAPComponent::ShopNotify);
  buttonEvent->onClick.Subscribe(this, &IAPComponent::OpenIntroAircraft);
  if (Event()->CanOpenEvent && eventUI) {
    OnNotifyEvent.Subscribe(this, &IAPComponent::NotifyEvent);
    NotifyEvent(eventUI->Tracking());
    eventUI->AddAllListener();
  }
  gemIAP->CheckSaleOff();
  ReadEventTimes();
  UpdateUIEvent();
  OnUpdateEvent.Subscribe(this, &IAPComponent::OnUpdateEventTime);
}

void IAPComponent::OnDestroy() {
  if (subCounter == 1) {
    // The event is static and outlives this hub, so its handler has to go; the cleared count lets
    // the next hub subscribe.
    DailyRewards::OnClaimDone.Unsubscribe(this);
    subCounter = 0;
  }
  OnUpdateEvent.Unsubscribe(this);
  OnNotifyEvent.Unsubscribe(this);
  if (eventUI) eventUI->ClearAllListener();
}

// ---- The event button

void IAPComponent::ReadEventTimes() {
  // One reading of the clock serves both spans, so their difference is exactly the event's length.
  // A positive span lies ahead, a negative one has passed.
  const auto now = Engine::Clock::Now();
  timeLeftToEvent = ClientDataCache::Special_Event_Created_Time() - now;
  timeEndEvent = ClientDataCache::Special_Event_Expired_Time() - now;
}

void IAPComponent::SetEventButton(bool open, const char* status) {
  buttonEvent->Owner().SetActive(open);
  // A null status leaves the text alone; before the event starts, OnUpdate writes the wait into
  // it.
  if (status) eventTimerStatus->SetTerm(status);
}

void IAPComponent::UpdateUIEvent() {
  // Three cases: start in 2 days and end in 9 is still waiting, start passed and end in 7 is
  // running, and both passed is over. A start of exactly zero counts as running, an end of exactly
  // zero as over.
  if (timeLeftToEvent > TimeSpan()) {
    Event()->TimedOutEvent = true;
    SetEventButton(false, nullptr);
  } else if (timeEndEvent <= TimeSpan()) {
    Event()->TimedOutEvent = true;
    SetEventButton(false, kEventOff);
  } else {
    Event()->TimedOutEvent = false;
    SetEventButton(true, kEventOpen);
  }
}

void IAPComponent::OnUpdate() {
  const TimeSpan step = TimeSpan::FromSeconds(Engine::Time::RealDelta());
  if (timeLeftToEvent > TimeSpan()) {
    timeLeftToEvent -= step;
    // The end comes as near as it was: otherwise the event would end late by the wait for its start.
    timeEndEvent -= step;
    eventTimerStatus->SetTerm("event_time_start",
                              {std::to_string(timeLeftToEvent.Days()), std::to_string(timeLeftToEvent.Hours())});
  } else if (timeEndEvent > TimeSpan()) {
    timeEndEvent -= step;
    // The flag makes this a single switch when the event begins, not one in every frame.
    if (Event()->TimedOutEvent) {
      Event()->TimedOutEvent = false;
      SetEventButton(true, kEventOpen);
    }
  } else if (!Event()->TimedOutEvent) {
    Event()->TimedOutEvent = true;
    SetEventButton(false, kEventOff);
  }
}

void IAPComponent::OnUpdateEventTime() {
  // Replaces the counted-down spans with fresh ones from the cache, so new dates take effect at
  // once.
  ReadEventTimes();
  UpdateUIEvent();
}

void IAPComponent::EventStatus() {
  Event()->TimedOutEvent = true;
  SetEventButton(false, kEventOff);
}

void IAPComponent::DisableEvent() {
  // TimedOutEvent stays as it is, so while a running event is marked as such, OnUpdate sees no
  // change and doesn't bring the button back. New dates through OnUpdateEventTime can.
  buttonEvent->Owner().SetActive(false);
  if (eventUI && eventUI->Owner().IsActive()) {
    // Reset while the popup is still active, before it hides.
    eventUI->ResetAllData();
    if (const auto popup = eventUI->Owner().Get<Engine::Popup>()) popup->Hide();
  }
  if (offerEventUI && offerEventUI->Owner().IsActive()) offerEventUI->Hide();
  eventTimerStatus->SetTerm(kEventOff);
}

void IAPComponent::NotifyEvent(bool canClaim) {
  if (dotEvent && dotEvent->IsActive() != canClaim) dotEvent->SetActive(canClaim);
}

void IAPComponent::ShopNotify(bool saleOff) {
  dotShopNotify->SetActive(saleOff);
  dotTabShopNotify->SetActive(saleOff);
}

// ---- Opening

void IAPComponent::OpenNotes() {
  SoundBase::Play(&SoundBase::Click);
  if (Notes) KivManager::Instance()->OpenPopup(Notes);
}

void IAPComponent::OpenNotesWithPage(int pageIndex) {
  if (pageIndex < 0 || pageIndex > kPapers) pageIndex = 0;
  Vorn::Logger::Log("Open page: " + std::to_string(pageIndex));
  // Both statics must be set before the popup opens, as the book takes its opening paper from
  // them.
  UiIAPHandler::PageIndex = pageIndex;
  UiIAPHandler::DisableAutoPick = true;
  if (Notes) KivManager::Instance()->OpenPopup(Notes);
  SoundBase::Play(&SoundBase::Click);
}

void IAPComponent::OpenOfferEvent() {
  SoundBase::Play(&SoundBase::Click);
  if (offerEventUI) KivManager::Instance()->OpenPopup(offerEventUI);
}

void IAPComponent::OpenEventProgress() {
  SoundBase::Play(&SoundBase::Click);
  if (introEvent) KivManager::Instance()->ClosePopup(introEvent);
  OpenEventPopup();
}

void IAPComponent::OpenEventPopup() const {
  if (eventUI) KivManager::Instance()->OpenPopup(eventUI->Owner().Name());
}

void IAPComponent::OpenIntroAircraft() {
  SoundBase::Play(&SoundBase::Click);
  // With the flag set, the introduction is skipped; otherwise it comes first, and
  // OpenEventProgress closes it on the way to the progress popup.
  if (EventInit::FLAG_HAVE_NEW_AIRCRAFT) {
    OpenEventPopup();
    return;
  }
  if (introEvent) KivManager::Instance()->OpenPopup(introEvent);
}

void IAPComponent::AutoOpenNotes() {
  if (autoOpenSaleNotes && EventInit::IsInitialized) {
    // Ends the whole automatic opening, the book included, but leaves autoOpenSaleNotes raised.
    if (!Event()->AllowDropOut) return;
    if (IsWeekend()) {
      // The flag stays raised here as well: closing the event offer calls OpenNotesExtend, which
      // then opens the book.
      if (offerEventUI) KivManager::Instance()->OpenPopup(offerEventUI);
      return;
    }
  }
  // Asked again because the last aircraft may have been acquired since OnWake subscribed.
  if (EveryAircraftOwned()) {
    autoOpenSaleNotes = false;
  } else if (autoOpenSaleNotes) {
    WaitOpenNotes();
  }
}

void IAPComponent::OpenNotesExtend() {
  if (autoOpenSaleNotes && !EveryAircraftOwned()) WaitOpenNotes();
  // Lowered even when the book isn't opened, so closing the offer a second time leads nowhere.
  autoOpenSaleNotes = false;
}

void IAPComponent::WaitOpenNotes() {
  // Lowered before the wait, so a second call in the same frame finds the opening used up. A
  // player at level 4 uses it up too, though the book opens only from level 5.
  autoOpenSaleNotes = false;
  // The hub is passed as a parameter because a coroutine copies its parameters into its own frame.
  // A capture would live in the temporary lambda, which is gone by the time the routine resumes.
  Run([](Engine::Ref<IAPComponent> hub) -> Engine::Routine {
    co_await Engine::EndOfFrame();
    if (ClientDataCache::LevelHighestNormalMode() > kLastLevelWithoutBook && hub->Notes) {
      KivManager::Instance()->OpenPopup(hub->Notes);
    }
  }(Engine::Ref<IAPComponent>(this)));
}
