#pragma once

#include <string_view>

namespace Vuzad::Data {

/// The reward of a quest or an achievement, and how the logs name it.
struct Claim {
  /// Adds the reward to the wallet and reports it. Store that it was taken first, so that no crash can pay it twice.
  void Pay() const;

  bool inGems = false;  // or else in gold
  int amount = 0;
  std::string_view itemType;
  std::string_view itemId;
  std::string_view changeType;
};

}  // namespace Vuzad::Data
