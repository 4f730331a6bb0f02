#pragma once

#include "Engine/Scene/Component.h"

/// The assault mode's end screen.
class EndEndLess : public Engine::Component {
 public:
  /// The number of the wave in progress, counting the day's earlier plays.
  static inline int currentWave = 0;
};
