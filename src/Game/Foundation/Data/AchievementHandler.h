#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Game/Foundation/Singletons/PersistentSingleton.h"

namespace Vuzad::Data {

enum class AchievementType {
  TotalCollectedMedals,
  DestroyEnemies,
  DestroyBosses,
  TotalUpgradeTimes,
  TotalPlayedTimes,
  ActiveSkills,
  TotalUpgradeWeapon
};

/// The saved record of one achievement: an endless ladder whose target and reward grow with each step claimed.
struct AchievementImp {
  static void Describe(Engine::Schema<AchievementImp>& schema);

  int Target() const { return startNumberOfMissionToAchieve + amountOfNextMission * level; }
  int RewardAmount() const { return (reward >= 0 ? reward : rewardStar) + amountOfNextReward * level; }
  bool PaysGems() const { return rewardStar < 0; }
  bool CanClaim() const { return numberCurrentOfAchievement >= Target(); }

  std::string name;
  int startNumberOfMissionToAchieve = 0;
  int amountOfNextMission = 0;
  int level = 0;  // steps claimed
  int maxNumberOfMission = 0;
  int rewardStar = 0;  // gold, or -1
  int reward = 0;      // gems, or -1
  int amountOfNextReward = 0;
  int numberCurrentOfAchievement = 0;  // the running total
  int flagOfPlusingAchievement = 0;    // additions since the last claim
};

/// The player's lifelong achievements. Totals are stored on pause and quit, a claim at once.
class AchievementHandler : public PersistentSingleton<AchievementHandler> {
 public:
  static constexpr int numberOfAchievementKind = 7;
  static constexpr std::array<std::string_view, numberOfAchievementKind> keys = {
      "TotalCollectedMedalsAchievement", "DestroyEnemiesAchievement",   "DestroyBossesAchievement",
      "TotalUpgradeTimesAchievement",    "TotalPlayedTimesAchievement", "ActiveSkillsAchievement",
      "TotalUpgradeTimesWeapon"};

  // What an achievement holds until the table has been read. A reward of -1 is a currency that it does not pay.
  static constexpr std::array<std::string_view, numberOfAchievementKind> defaultName = {
      "Total collected medals", "Destroy enemies", "Destroy bosses",      "Total upgrade times",
      "Total played times",     "Active skills",   "Total upgrade weapon"};
  static constexpr std::array<int, numberOfAchievementKind> defaultStartNumberMission = {10, 1000, 5, 10, 10, 20, 5};
  static constexpr std::array<int, numberOfAchievementKind> defaultAmountNextMission = {10, 1000, 5, 10, 10, 20, 5};
  static constexpr std::array<int, numberOfAchievementKind> defaultMaxOfMission = {180, 0, 0, 300, 0, 0, 0};
  static constexpr std::array<int, numberOfAchievementKind> defaultRewardStar = {-1, 150, 250, -1, 50, 100, -1};
  static constexpr std::array<int, numberOfAchievementKind> defaultReward = {10, -1, -1, 15, -1, -1, 5};
  static constexpr std::array<int, numberOfAchievementKind> defaultAmountReward = {15, 0, 0, 20, 0, 0, 5};

  /// Some achievement has a reward waiting.
  static inline Engine::Event<> AchievementComplete;
  static inline Engine::Event<> AchievementClaim;

  static void Describe(Engine::Schema<AchievementHandler>& schema);

  void PlusAchievement(AchievementType kind, int amount);
  bool CheckCanClaim() const;
  bool IsReachedAnyAchievement() const;
  int GetNumberOfMission(AchievementType kind) const;
  int GetNumberOfReward(AchievementType kind) const;
  /// Pays one step. The caller has seen that its target is reached.
  void ClaimAchivement(AchievementType kind);

  void SaveAll();
  /// Stores the first-run record of each achievement that has none.
  static void CreateDefault();

  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  std::array<AchievementImp, numberOfAchievementKind> achievements;

 protected:
  void OnWake() override;

 private:
  Engine::Routine RefreshFromTable();
  void OnSceneChanged(const std::string& scene);
};

}  // namespace Vuzad::Data
