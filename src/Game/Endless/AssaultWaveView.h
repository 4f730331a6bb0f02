#pragma once

#include "Engine/Scene/Component.h"

/// The assault mode's wave counter.
class AssaultWaveView : public Engine::Component {
 public:
  static inline Engine::Event<> OnNewWave;
};
