#pragma once

#include "Engine/Scene/Component.h"

/// Makes the waves of a PvP match.
class PVPWaveCache : public Engine::Component {
 public:
  /// Raised after each wave is made, with its difficulty index.
  static inline Engine::Event<int> OnNewWavePVP;
};
