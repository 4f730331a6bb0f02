#pragma once

#include "Engine/Core/Event.h"

/// The menu's hub of offers.
class IAPComponent {
 public:
  /// The server has sent the special event's dates.
  static inline Engine::Event<> OnUpdateEvent;
};
