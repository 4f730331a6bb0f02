#pragma once

#include <string>

#include "Engine/Scene/Template.h"
#include "Engine/Time/Tween.h"
#include "Game/Analytics/LogManager.h"
#include "Game/Foundation/Singletons/CrvSingleton.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class SceneLoader;
class ScreenStack;
class StackedScreen;
class Text;
}  // namespace Engine

namespace Corvane {
enum class GameStateType;
}

/// Carries a battle to its end scene. It pauses and resumes, offers a lost plane one revive and then one backup
/// aircraft, and flies the winner out. "ThemMang" is the revive.
class UIManager : public Corvane::CrvSingleton<UIManager> {
 public:
  /// The exits of this process that could have shown an interstitial.
  static inline int coutAds = 0;

  static void Describe(Engine::Schema<UIManager>& schema);

  /// The interstitial rule for leaving to the menu: an installation's first three exits are free, and after them two in
  /// three show an ad. `freeExitsUsed` is the caller's copy of the stored count.
  static void CountExit(int& freeExitsUsed);

  void Pause();
  void Resume();
  void Menu();
  /// Leaves too, but for the menu's upgrade screen.
  void Restart();

  void ShowThemMang();
  void PayGemThemMang();
  /// Revives first, and then shows an ad if there is one.
  void WatchAds();
  void SkipThemMang();
  void Extralife();
  void HideButtonPayGem();
  void OnRewardedCompleted();
  void OnRewardedClosed();

  void ShowBackup(bool turnOnImmediately);
  /// Closes the backup panel.
  void BackupAction(bool isLeave);
  void GameOver();

  bool CheckIfReplayMap() const;
  void LogToServer();

  void OnApplicationPause(bool paused) override;

  Engine::Ref<Engine::ScreenStack> screenManager;
  Engine::Ref<Engine::StackedScreen> themMangScreen, backupScreen, PauseGame, ResumeGame;
  Engine::Ref<Engine::Text> textCountDownTime;
  /// The revive panel's sliding frame.
  Engine::Ref<Engine::Image> KhungThemMang;
  Engine::Ref<Engine::RectTransform> BackupTrans;
  Engine::Ref<Engine::Text> textThemMang;
  Engine::Ref<Engine::Button> ButtonPayGem;
  Engine::Ref<Engine::Text> textPriceGem;
  /// The boss's health and its frame, which the boss works itself.
  Engine::Ref<Engine::Image> HpBarBoss, BarBoss;
  Engine::Ref<Engine::SceneLoader> bl;
  Engine::Ref<Engine::Object> victoryText;
  Engine::Template victoryEffect;

  /// The revive is spent, for gems or for an ad.
  bool usedAd = false;
  bool usedBackup = false;
  /// The player's kills.
  int numberEnemy = 0;
  float timerPlay = 0;
  /// Reads the other way round: false while a panel holds the game.
  bool pause = true;
  PassLevelStatus passLevelStatus = PassLevelStatus::Fail;

 protected:
  void OnStart() override;

 private:
  void OnUpdate() override;
  void OnBackKey();
  void OnGameStateChange(Corvane::GameStateType state);
  void OnPlaneLost();
  void OnVictory();
  void FlyOut();
  void Hold();
  void Release();
  void LeaveToMenu();
  void LogPlayTime() const;
  Engine::Routine CountDownToResume();
  Engine::Routine CountDownToDecline();
  /// False when the revive panel has had its one choice already.
  bool TakeReviveChoice();
  Engine::Tween SlideReviveFrame(float y);

  Engine::Ref<Engine::Object> countDown, panelSetting, panelBackup, extraLifePanel;
  bool _isLeaving = false;
  int checkAds = 0;
  double _timeStart = 0;
  bool reviveChosen_ = false;
  Engine::Task reviveCountdown_;
  Engine::Tween reviveSlide_, backupScaling_;
};
