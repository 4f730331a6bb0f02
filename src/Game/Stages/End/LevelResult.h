#pragma once

/// What has ever been achieved on a level in one difficulty. It is stored as three digits: 0, 100, 101, 110 or 111.
struct LevelResult {
  static constexpr LevelResult FromCode(int code) { return {code > 0, code % 100 >= 10, code % 10 != 0}; }
  constexpr int Code() const { return 100 * cleared + 10 * healthGoal + killGoal; }

  bool cleared = false;
  bool healthGoal = false;
  bool killGoal = false;
};
