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
#include "Game/Menu/Offers/Hub/OfferEvent.h"
#include "Game/Menu/Popups/KivManager.h"

using Engine::TimeSpan;

namespace {

constexpr int kPapers = 3;
/// The book opens by itself only for a player who has come this far.
constexpr int kLastLevelWithoutBook = 4;
constexpr char kEventOpen[] = "luckybox_btn_open";
constexpr char kEventOff[] = "off_text";

bool IsWeekend() { return Helper::IsSameDay(Engine::Weekday::Saturday) || Helper::IsSameDay(Engine::Weekday::Sunday); }

bool EveryAircraftOwned() { return Vuzad::Data::AirCraftHandler::Instance()->IsUnlockAllAircaft(); }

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
  schema.Field("introEvent", &Self::introEvent);
  schema.Field("offerEventUI", &Self::offerEventUI);
  schema.Field("offerShopPack", &Self::offerShopPack).Required();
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
  if (!EveryAircraftOwned() && subCounter == 0) {
    DailyRewards::OnClaimDone.Subscribe(this, &IAPComponent::AutoOpenNotes);
    subCounter = 1;
  }
  CloseOfferIfCondition();
  OfferEvent::EnterMenu();
}

void IAPComponent::CloseOfferIfCondition() {
  const int timeToEvent = OfferEvent::TimeToEvent();
  const bool timedOut = OfferEvent::TimedOutEvent();
  const bool weekend = IsWeekend();
  if (!timedOut && weekend) {
    offerShopPack->SetActive(true);
    // TODO: give the offer pack's countdown (`textEventTimeManagerExtend`, a UITimeManager) the seconds until Sunday
    // 23:59 as its `maxTime`, with `allowSave` false, and start it, once persisted countdowns are in the game.
  }
  if (timedOut || !weekend) offerScrollManager->indexIgnore = 0;
  if (!timedOut && timeToEvent < OfferEvent::DaysBeforeEventEndCheckpoint() * 86400) {
    offerScrollManager->indexIgnore = -1;
    offerShopPack->SetActive(true);
    // TODO: the same countdown, with `maxTime` = `timeToEvent`, in place of the weekend's.
    if (offerEventUI) {
      if (const auto offer = offerEventUI->Owner().Get<EventOfferUI>()) offer->DeActiveTimer();
    }
    return;
  }
  if (offerEventUI && offerEventUI->Owner().IsActive() && (timedOut || !weekend)) offerEventUI->Hide();
}

void IAPComponent::OnStart() {
  // TODO: subscribe `EventStatus` to the event countdown's `TimedOut` (`textEventTimeManager`, a UITimeManager).
  gemIAP->SaleOff.Subscribe(this, &IAPComponent::ShopNotify);
  buttonEvent->onClick.Subscribe(this, &IAPComponent::OpenIntroAircraft);
  // TODO: when `CanOpenEvent` and the event popup (`eventUI`, an EventItemUI) is set, subscribe `NotifyEvent` to
  // `OnNotifyEvent`, show `EventItemUI.Tracking()` on the dot and call `EventItemUI.AddAllListener`.
  gemIAP->CheckSaleOff();
  ReadEventTimes();
  UpdateUIEvent();
  OnUpdateEvent.Subscribe(this, &IAPComponent::OnUpdateEventTime);
}

void IAPComponent::OnDestroy() {
  if (subCounter == 1) {
    DailyRewards::OnClaimDone.Unsubscribe(this);
    subCounter = 0;
  }
  OnUpdateEvent.Unsubscribe(this);
  OnNotifyEvent.Unsubscribe(this);
  // TODO: `EventItemUI.ClearAllListener`, with the event popup.
}

// ---- The event button

void IAPComponent::ReadEventTimes() {
  const auto now = Engine::Clock::Now();
  timeLeftToEvent = ClientDataCache::Special_Event_Created_Time() - now;
  timeEndEvent = ClientDataCache::Special_Event_Expired_Time() - now;
}

void IAPComponent::SetEventButton(bool open, const char* status) {
  buttonEvent->Owner().SetActive(open);
  if (status) eventTimerStatus->SetTerm(status);
}

void IAPComponent::UpdateUIEvent() {
  if (timeLeftToEvent > TimeSpan()) {
    OfferEvent::SetTimedOutEvent(true);
    SetEventButton(false, nullptr);
  } else if (timeEndEvent <= TimeSpan()) {
    OfferEvent::SetTimedOutEvent(true);
    SetEventButton(false, kEventOff);
  } else {
    OfferEvent::SetTimedOutEvent(false);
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
    if (OfferEvent::TimedOutEvent()) {
      OfferEvent::SetTimedOutEvent(false);
      SetEventButton(true, kEventOpen);
    }
  } else if (!OfferEvent::TimedOutEvent()) {
    OfferEvent::SetTimedOutEvent(true);
    SetEventButton(false, kEventOff);
  }
}

void IAPComponent::OnUpdateEventTime() {
  ReadEventTimes();
  UpdateUIEvent();
}

void IAPComponent::EventStatus() {
  OfferEvent::SetTimedOutEvent(true);
  SetEventButton(false, kEventOff);
}

void IAPComponent::DisableEvent() {
  buttonEvent->Owner().SetActive(false);
  // TODO: reset (`EventItemUI.ResetAllData`) and hide an active event popup, with the event popup.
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
  // TODO: open the event popup (`eventUI`, an EventItemUI) by its object name, with the event popup.
}

void IAPComponent::OpenIntroAircraft() {
  SoundBase::Play(&SoundBase::Click);
  if (OfferEvent::HaveNewAircraft()) {
    // TODO: open the event popup by its object name, with the event popup.
    return;
  }
  if (introEvent) KivManager::Instance()->OpenPopup(introEvent);
}

void IAPComponent::AutoOpenNotes() {
  if (autoOpenSaleNotes && OfferEvent::IsInitialized()) {
    if (!OfferEvent::AllowDropOut()) return;
    if (IsWeekend()) {
      if (offerEventUI) KivManager::Instance()->OpenPopup(offerEventUI);
      return;
    }
  }
  if (EveryAircraftOwned()) {
    autoOpenSaleNotes = false;
  } else if (autoOpenSaleNotes) {
    WaitOpenNotes();
  }
}

void IAPComponent::OpenNotesExtend() {
  if (autoOpenSaleNotes && !EveryAircraftOwned()) WaitOpenNotes();
  autoOpenSaleNotes = false;
}

void IAPComponent::WaitOpenNotes() {
  autoOpenSaleNotes = false;
  Run([](Engine::Ref<IAPComponent> hub) -> Engine::Routine {
    co_await Engine::EndOfFrame();
    if (ClientDataCache::LevelHighestNormalMode() > kLastLevelWithoutBook && hub->Notes) {
      KivManager::Instance()->OpenPopup(hub->Notes);
    }
  }(Engine::Ref<IAPComponent>(this)));
}
