#pragma once

#include "Engine/Core/Event.h"

/// The two scores of a PvP match.
class ScoreManagerPVP {
 public:
  /// Raised with a player's code and score.
  static inline Engine::Event<int, int> OnUpdateScore;
};
