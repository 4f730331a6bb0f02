#pragma once

#include "Engine/Scene/Component.h"

/// The battle's whole-screen effects.
class GameEffect : public Engine::Component {
 public:
  /// Asks for every enemy to be hurt.
  static inline Engine::Event<> TakeDameAllEnemy;
};
