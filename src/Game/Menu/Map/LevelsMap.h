#pragma once

#include "Engine/Scene/Component.h"

/// The campaign's map of levels, and the record of the medals won on them.
class LevelsMap : public Engine::Component {
 public:
  static constexpr int kLevelCount = 50;
  static constexpr int kDifficultyCount = 3;

  /// The medals of every level in every difficulty.
  static int GetCurrentTotalMedal();
};
