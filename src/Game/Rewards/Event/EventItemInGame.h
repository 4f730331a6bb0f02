#pragma once

#include "Game/Player/Items/Stars.h"

/// An item of the special event, falling where an enemy died. It moves like a coin, and adds to the event's total.
class EventItemInGame : public Stars {
 public:
  static void Describe(Engine::Schema<EventItemInGame>& schema);

  void OnItemHitPlayer() override;
};
