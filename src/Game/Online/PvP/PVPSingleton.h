#pragma once

#include "Game/Foundation/Singletons/PersistentSingleton.h"

/// What PvP keeps across scenes.
class PVPSingleton : public PersistentSingleton<PVPSingleton> {
 public:
  /// True from the start of a match until the menu starts again.
  static inline bool InPvP = false;
};
