#pragma once

#include "Engine/Core/Event.h"

/// The way into PvP from the menu.
class PvPManager {
 public:
  /// Raised with the mode and the number of chests that remain.
  static inline Engine::Event<int, int> OnReceiveChest;
};
