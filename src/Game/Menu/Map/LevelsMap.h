#pragma once

#include "Engine/Scene/Component.h"

/// The campaign's map of levels, and the record of the medals won on them.
class LevelsMap : public Engine::Component {
 public:
  static constexpr int kLevelCount = 50;
  static constexpr int kDifficultyCount = 3;

  /// The highest level reached, as the map last worked it out.
  static inline int logLevelHighest = 0;

  /// Records a victory. The larger of the stored result code and `starsCount` is kept.
  static void CompleteLevel(int number, int starsCount, int mode);
  /// The medals of every level in every difficulty.
  static int GetCurrentTotalMedal();
};
