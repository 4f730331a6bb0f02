#pragma once

#include "Engine/Scene/Component.h"

/// The controller of a PvP match.
class UIManagerPVP : public Engine::Component {
 public:
  /// Raised once a match, when the battle begins.
  static inline Engine::Event<> SpawnEnemy;
};
