#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Time/Routine.h"
#include "Game/Foundation/Data/AirCraftInfo.h"

class IAPComponent;
class IAPTimeManager;

/// The weekend offer of the special event, which counts down to Sunday 23:59 from its first showing.
class EventOfferUI : public Engine::Component {
 public:
  static void Describe(Engine::Schema<EventOfferUI>& schema);

  void Close();
  void OnOffer(int time);
  /// For the last days of the event, whose own offer takes over.
  void DeActiveTimer();
  void DeActiveOffer();
  void PlaySoundClick();

  Engine::Ref<IAPComponent> iapComponent;
  Engine::Ref<IAPTimeManager> timer;
  int subCount = 0;
  int timing = 0;  // seconds
  bool disableTimer = false;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  Engine::Routine OfferAfterThreeFrames();
};

/// One button of the event offer: event items, or the event's aircraft.
class EventIAPUnit : public Engine::Component {
 public:
  static void Describe(Engine::Schema<EventIAPUnit>& schema);

  bool isBuyEventItem = true;
  Vuzad::Data::AirCraftKind aircraft = Vuzad::Data::AirCraftKind::Osprey;

 protected:
  void OnEnable() override;
  void OnStart() override;

 private:
  void SetInteractable(bool value) const;
};
