#pragma once

/// Where the map keeps each level's result in each difficulty. A result code is 0 until the level is won, and then has
/// a digit for each star: 100 for clearing it, 10 for the health goal and 1 for the kill goal.
class IMapProgressManager {
 public:
  virtual ~IMapProgressManager() = default;

  virtual int LoadLevelCode(int level, int mode) const = 0;
  virtual void SaveLevelStarsCount(int level, int code, int mode) = 0;
  /// In all difficulties.
  virtual void ClearLevelProgress(int level) = 0;

  /// From 0 to 3.
  int LoadLevelStarsCount(int level, int mode) const;
};

/// Keeps the results in the save store.
class PlayerPrefsMapProgressManager final : public IMapProgressManager {
 public:
  int LoadLevelCode(int level, int mode) const override;
  void SaveLevelStarsCount(int level, int code, int mode) override;
  void ClearLevelProgress(int level) override;
};
