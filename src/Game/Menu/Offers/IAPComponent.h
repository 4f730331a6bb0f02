#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Time/TimeSpan.h"

namespace Engine {
class Button;
class Popup;
class Text;
}  // namespace Engine

class EventItemUI;
class GemUiIAPHandler;
class UIScrollManager;
class UITimeManager;

/// The menu's hub of offers: the shop's red dots while a gem sale is on, the special event's button and countdown, the
/// weekend and end-of-event offers, and the offer book, which it opens by itself once a launch after the daily reward.
class IAPComponent : public Engine::Component {
 public:
  static void Describe(Engine::Schema<IAPComponent>& schema);

  /// The offer book may still open by itself in this launch.
  static inline bool autoOpenSaleNotes = true;
  /// While the hub listens for the daily reward's claim.
  static inline int subCounter = 0;
  /// A milestone of the event can, or can no longer, be claimed.
  static inline Engine::Event<bool> OnNotifyEvent;
  /// The server has sent the special event's dates.
  static inline Engine::Event<> OnUpdateEvent;

  void OpenNotes();
  void OpenNotesWithPage(int pageIndex);
  void OpenOfferEvent();
  void OpenEventProgress();
  void OpenIntroAircraft();
  void DisableEvent();
  /// What closing the event offer leads to.
  void OpenNotesExtend();
  void NotifyEvent(bool canClaim);
  void ShopNotify(bool saleOff);
  void EventStatus();
  void OnUpdateEventTime();
  void AutoOpenNotes();

  Engine::Ref<Engine::Popup> Notes;
  Engine::Ref<GemUiIAPHandler> gemIAP;
  Engine::Ref<Engine::Object> dotShopNotify, dotTabShopNotify;
  Engine::Ref<Engine::Object> dotEvent;
  Engine::Ref<Engine::Button> buttonEvent;
  Engine::Ref<Engine::Text> eventTimerStatus;
  Engine::Ref<UIScrollManager> offerScrollManager;
  Engine::Ref<EventItemUI> eventUI;
  Engine::Ref<Engine::Popup> introEvent, offerEventUI;
  Engine::Ref<Engine::Object> offerShopPack;
  Engine::Ref<UITimeManager> textEventTimeManager;
  Engine::Ref<UITimeManager> textEventTimeManagerExtend;
  Engine::TimeSpan timeLeftToEvent;
  Engine::TimeSpan timeEndEvent;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnUpdate() override;

  void CloseOfferIfCondition();
  void ReadEventTimes();
  void UpdateUIEvent();
  void SetEventButton(bool open, const char* status);
  void WaitOpenNotes();
  void OpenEventPopup() const;
  void StartOfferCountdown(int seconds) const;
};
