#pragma once

/// Where a mode keeps its score: the day's total and the best day's total.
struct ModeScore {
  int (*dayTotal)();
  void (*setDayTotal)(int);
  int (*best)();
  void (*setBest)(int);
  /// A single play above this is not believed.
  int plausible;

  /// Adds a play to the day, and raises the best when the day beats it. Returns the play as counted: 0 when it was not
  /// believed.
  int AddPlay(int play) const;
};
