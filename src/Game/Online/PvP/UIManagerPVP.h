#pragma once

#include "Engine/Scene/Component.h"

/// The controller of a PvP match.
class UIManagerPVP : public Engine::Component {
 public:
  /// Raised once a match, when the battle begins.
  static inline Engine::Event<> SpawnEnemy;

  /// Raised with the length of the match in seconds.
  static inline Engine::Event<int> OnStartMatch;
  /// Raised with the seconds that are left.
  static inline Engine::Event<float> OnSyncTimer;
  static inline Engine::Event<> OnError;
  /// Raised with 1 for a win, 0 for a loss and anything else for a draw.
  static inline Engine::Event<int> OnFinishBattle;
};
