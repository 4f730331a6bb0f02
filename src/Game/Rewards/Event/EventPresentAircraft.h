#pragma once

#include "Engine/Scene/Component.h"

/// The button that lets the player try the event aircraft in a trial flight.
class EventPresentAircraft : public Engine::Component {
 public:
  static void Describe(Engine::Schema<EventPresentAircraft>& schema);

  void OnClickTryPlaneEvent(int index);
};
