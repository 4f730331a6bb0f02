#pragma once

#include <vector>

#include "Engine/Core/Schema.h"

/// A page of a mode's milestone track: the score at which it begins, and a reward at each milestone.
struct RewardAndMilestone {
  static void Describe(Engine::Schema<RewardAndMilestone>& schema);

  /// The last milestone; -1 without any.
  int Max() const { return milestones.empty() ? -1 : milestones.back(); }

  int starter = 0;
  /// The amount of each reward.
  std::vector<int> rewards;
  /// Increasing, one a reward.
  std::vector<int> milestones;
};

/// The pages of a milestone track, in order.
struct ItemModeData {
  static void Describe(Engine::Schema<ItemModeData>& schema);

  std::vector<RewardAndMilestone> allData;
};
