#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Game/Foundation/Singletons/PersistentSingleton.h"

namespace Vuzad::Data {

enum class DailyQuestType {
  DestroyBosses,
  DestroyEnemies,
  MissionsComplete,
  Skills,
  NormalIsEasy,
  HardIsHandle,
  CrazyIsPossible
};

/// The saved record of one daily quest.
struct DailyQuestImp {
  static void Describe(Engine::Schema<DailyQuestImp>& schema);

  bool CanClaim() const { return isOpen && !isClaim && process >= target; }

  std::string name;
  std::string description;
  int process = 0;  // progress toward `target`
  int target = 0;
  bool isOpen = false;  // one of today's quests
  bool isClaim = false;
};

/// The progress and the claims of the daily quests. It knows nothing of days: the quest screen opens and resets them.
class DailyQuestHandler : public PersistentSingleton<DailyQuestHandler> {
 public:
  static constexpr int numberOfQuest = 7;
  static constexpr std::array<std::string_view, numberOfQuest> keys = {
      "DailyQuestDestroyBosses", "DailyQuestDestroyEnemies", "DailyQuestMissionsComplete", "DailyQuestSkills",
      "DailyQuestNormalIsEasy",  "DailyQuestHardIsHandle",   "DailyQuestCrazyIsPossible"};
  static constexpr std::string_view NUMBER_MISSION_COMPLETE_KEY = "numberOfMissionComplete";

  // What a quest holds until the table has been read. The targets do not match the descriptions; both are replaced.
  static constexpr std::array<std::string_view, numberOfQuest> defaultName = {
      "Destroy bosses", "Destroy enemies", "Missions complete", "Skills",
      "Normal is easy", "Hard is handle",  "Crazy is possible"};
  static constexpr std::array<std::string_view, numberOfQuest> defaultDescription = {
      "Destroy <color=#DA9821FF>5</color> bosses",
      "Destroy <color=#DA9821FF>1000</color> enemies",
      "Completes <color=#DA9821FF>5</color> levels with <color=#DA9821FF>3</color> medals",
      "Use skills <color=#DA9821FF>15</color> times",
      "Pass <color=#DA9821FF>5</color> level normal",
      "Pass <color=#DA9821FF>5</color> level hard",
      "Pass <color=#DA9821FF>5</color> level crazy"};
  static constexpr std::array<int, numberOfQuest> defaultQuestTarget = {3, 500, 3, 10, 3, 3, 3};

  static inline Engine::Event<int> NumberOfMissionCompleteChanged;
  /// Raised with the quest, and the gold and the gems of its table row.
  static inline Engine::Event<DailyQuestType, int, int> DailyQuestClaimed;
  /// The menu was entered with a reward waiting.
  static inline Engine::Event<> DailyquestCompleted;

  static void Describe(Engine::Schema<DailyQuestHandler>& schema);

  /// Counts whether or not the quest is open.
  void PlusQuest(int amount, DailyQuestType kind);
  void OpenQuest(DailyQuestType kind);
  void ResetQuests();
  bool CheckCanClaim() const;
  bool CheckNoQuest() const;

  /// The quest's gems, or its gold when it pays none.
  static int GetRewardDailyQuest(DailyQuestType kind);
  /// Pays once. The caller has seen that the quest is complete.
  void ClaimQuest(DailyQuestType kind);

  /// The quests claimed today.
  int NumberOfMissionComplete() const { return claimedToday_; }
  void ChangeNumberOfMissionComplete(int amount);

  void SaveAll();

  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  std::array<DailyQuestImp, numberOfQuest> dailyQuestImps;

 protected:
  void OnWake() override;

 private:
  Engine::Routine RefreshFromTable();
  void OnSceneChanged(const std::string& scene);
  DailyQuestImp* Find(DailyQuestType kind);

  int claimedToday_ = 0;
};

}  // namespace Vuzad::Data
