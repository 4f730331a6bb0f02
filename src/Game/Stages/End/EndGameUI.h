#pragma once

#include <vector>

#include "Engine/Time/Tween.h"
#include "Game/Foundation/Singletons/CrvSingleton.h"

namespace Engine {
class Button;
class SceneLoader;
class Text;
}  // namespace Engine

/// The scenes "Win" and "Lose". Both pay the gold collected and offer three times as much again for an ad; a victory is
/// also graded against the level's goals, and pays what it achieves for the first time.
class EndGameUI : public Corvane::CrvSingleton<EndGameUI> {
 public:
  // How the last battle ended. "Star" means gold.
  static inline int playerHp = 100;
  static inline int playerMaxHp = 60;
  static inline int playerStar = 300;

  static void Describe(Engine::Schema<EndGameUI>& schema);

  // The ways back to the menu.
  void NextLevel();
  void NextLevelWithoutAds();
  void ReStart();

  void WatchAds();
  void OnRewardedComplete() { ExtraStar(); }
  void ExtraStar();

  void ShowLevel();
  void RecievedRewardWhenCompleteMission();
  void ShowAds();

  /// The medals for clearing the level, for the health goal and for the kill goal. A defeat needs none.
  std::vector<Engine::Ref<Engine::Object>> checkMission;
  /// Seconds that a counter runs for.
  float duration = 1;
  Engine::Ref<Engine::Text> star, total, goldPlus, level;
  Engine::Ref<Engine::Button> x2Star;
  Engine::Ref<Engine::Object> rewardArea;
  Engine::Ref<Engine::Text> noGoldReward, noGemReward, noModuleReward;
  Engine::Ref<Engine::SceneLoader> bl;

  /// The level's result code; see `LevelResult`.
  int missionCompleted = 0;
  int totalEnemyKill = 0, totalEnemy = 0;
  /// 1, and 1 more for each goal met in this play.
  int sosao = 0;
  int goldToAdd = 0, gemToAdd = 0, moduleToAdd = 0;
  bool isWin = false;
  int totalScore = 0;

 protected:
  void OnStart() override;

 private:
  void RecordVictory();
  void RecordDefeat() const;
  void Grade();
  void LookUpFirstClearReward();
  void AdvanceQuests() const;
  void KeepBestScore();
  Engine::Routine CountUpAfter(int frames);
  void CountUp();
  void WithdrawBonus();

  Engine::Tween mySequence;
  int checkAds = 0;
  int onlineScoreLocal = 0;
  Engine::Task pendingCountUp_;
};
