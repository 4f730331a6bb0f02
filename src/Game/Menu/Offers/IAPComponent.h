#pragma once

#include "Engine/Core/Event.h"

/// The menu's hub of offers.
class IAPComponent {
 public:
  /// The server has sent the special event's dates.
  static inline Engine::Event<> OnUpdateEvent;
  /// Whether a milestone of the special event can be claimed, for the event button's red dot.
  static inline Engine::Event<bool> OnNotifyEvent;
};
