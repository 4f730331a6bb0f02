#pragma once

#include <array>
#include <string_view>

#include "Game/Menu/Hangar/AdvancedKind.h"

/// The levels of the advanced weapons, which all aircraft share, and what their tables say of each level.
/// `Basic` has no table: its prices, multiplier and number of levels are 0.
class DataUpgradeAdvanced {
 public:
  static constexpr int MAX_RANK = 5;
  static constexpr int MAX_SUBRANK = 6;
  static constexpr std::array<std::string_view, 5> upgradeKeys = {"LevelBasic", "LevelFocus", "LevelSpread",
                                                                  "LevelFlame", "LevelRocket"};

  static int GetLevelDataUpgrade(AdvancedKind kind);
  static void SaveLevelDataUpgrade(AdvancedKind kind, int level);
  static int GetLevelCountUpgrade(AdvancedKind kind);

  static int GetRankFromLevel(int level) { return level / MAX_SUBRANK; }
  static int GetSubRankFromLevel(int level) { return level % MAX_SUBRANK; }
  static int GetModulePriceFromLevel(AdvancedKind kind, int index);
  static int GetGemPriceFromLevel(AdvancedKind kind, int index);
  /// One bullet's damage, as a share of the main gun's damage a second.
  static float GetMultiplierFromLevel(AdvancedKind kind, int index);

  static int GetCurrentRank(AdvancedKind kind);
  static int GetCurrentSubRank(AdvancedKind kind);
  static int GetModulePriceFromCurrentLevel(AdvancedKind kind);
  static int GetGemPriceFromCurrentLevel(AdvancedKind kind);
  static float GetMultiplierFromCurrentLevel(AdvancedKind kind);
};
