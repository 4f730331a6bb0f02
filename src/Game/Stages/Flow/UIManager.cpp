/*
 * Steers a play from its start to the loading of the next scene. A change of game state records
 * the plane's health and then branches: a victory flies the plane out, while a loss leads to the
 * revive, the backup or the lost game, depending on the scene and on what is already spent. Panels
 * stop and restart the game through Hold and Release, which set the pause flag and the time scale
 * together. Timers, slides and countdowns link the steps, so a new choice has to cancel what an
 * earlier step left running. Results travel to the end scene in the statics of EndGameUI.
 */
#include "Game/Stages/Flow/UIManager.h"

#include "Engine/Input/Input.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Time/Time.h"
#include "Engine/Time/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SceneLoader.h"
#include "Engine/UI/ScreenStack.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiTweens.h"
#include "Game/Ads/AdsManager.h"
#include "Game/Analytics/FirebaseLogger.h"
#include "Game/Analytics/ResourceGetKey.h"
#include "Game/Corvane/Core/Fu.h"
#include "Game/Corvane/Core/LevelManagerCore.h"
#include "Game/Corvane/Core/QuickAccess/Player.h"
#include "Game/Enemy/DropGoldHandler.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/AchievementHandler.h"
#include "Game/Foundation/Data/AirCraftHandler.h"
#include "Game/Foundation/Data/DailyQuestHandler.h"
#include "Game/Foundation/Data/GameStatistic.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Foundation/Data/UpgradePlayer.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Foundation/Tables/AircraftSheets.h"
#include "Game/Menu/Map/LevelsMap.h"
#include "Game/Menu/Offers/Starter/BuyPlaneTry.h"
#include "Game/Menu/ShowPopUpChoose.h"
#include "Game/Stages/End/EndGameUI.h"
#include "Game/Stages/Flow/CampaignPlay.h"

namespace {

namespace Data = Vuzad::Data;
namespace Plane = Corvane::QuickAccess::Player;

constexpr int kFreeExits = 3;
constexpr int kExitsPerSparedAd = 3;
constexpr int kDemoHealth = 500;
constexpr int kResumeCount = 3;
constexpr int kReviveCount = 7;

// Seconds.
constexpr float kResumeBeat = 0.8f;
constexpr float kAfterDeath = 1;
constexpr float kAfterGameOver = 2;
constexpr float kAfterVictory = 2.5f;
constexpr float kFlyOut = 2.5f;
constexpr float kSlide = 1;
constexpr float kBackupScaling = 0.4f;

// The revive frame's height above the picture's bottom edge.
constexpr float kFrameShown = 272;
constexpr float kFrameAccepted = -265;
constexpr float kFrameDeclined = -272;
constexpr float kAboveThePicture = 13.5f;

bool InScene(std::string_view name) { return Engine::Scenes::ActiveName() == name; }
// These two scenes offer neither the revive nor the backup; a loss there goes straight to their
// own end scene.
bool InMode() { return InScene("Boss") || InScene("EndLess"); }
int RevivePrice() { return Data::GameStatistic::Instance()->GemThemMang; }
void Click() { SoundBase::Play(&SoundBase::Click); }

// Stores the health in statics, which outlive the change of scene. Without a plane the health
// counts as 0, and the maximum comes from the fuel upgrade.
void RecordHealth() {
  if (InScene("Demo")) {
    EndGameUI::playerHp = EndGameUI::playerMaxHp = kDemoHealth;
    return;
  }
  // The last enemy can fall in the moment between two planes.
  EndGameUI::playerHp = Plane::Health() ? Plane::Health()->CurrentHP() : 0;
  EndGameUI::playerMaxHp =
      UpgradeFuelSheet::Get(Data::UpgradePlayer::GetIndexLevelOfUpgrade(Data::UpgradeKind::Fuel)).Hp;
}

void RecordGold() { EndGameUI::playerStar = Plane::State()->Star(); }

/// Back from a trial flight the menu reopens the hangar and offers the aircraft just flown for sale.
void LeaveTrialFlight() {
  ShowPopUpChoose::checkGoUIUpgrade = true;
  BuyPlaneTry::isPlayPlaneTry = true;
  BuyPlaneTry::index = Data::AirCraftHandler::GetChoosingAirCraftOnGamePlay();
}

// Serves victories, and also losses in the boss and endless scenes. A lost campaign battle goes
// through GameOver to "Lose" instead. The gold is read first, while the plane's state is still
// there.
void LoadEndScene() {
  RecordGold();
  if (InScene("Choithu")) {
    LeaveTrialFlight();
    Engine::Scenes::Load("Menu");
  } else {
    Engine::Scenes::Load(InScene("Boss") ? "EndBoss" : InScene("EndLess") ? "End EndLess" : "Win");
  }
}

}  // namespace

REGISTER_COMPONENT(UIManager);

void UIManager::Describe(Engine::Schema<UIManager>& schema) {
  schema.Field("screenManager", &UIManager::screenManager).Required();
  schema.Field("themMangScreen", &UIManager::themMangScreen).Required();
  schema.Field("backupScreen", &UIManager::backupScreen).Required();
  schema.Field("PauseGame", &UIManager::PauseGame).Required();
  schema.Field("ResumeGame", &UIManager::ResumeGame).Required();
  schema.Field("textCountDownTime", &UIManager::textCountDownTime).Required();
  schema.Field("KhungThemMang", &UIManager::KhungThemMang).Required();
  schema.Field("BackupTrans", &UIManager::BackupTrans).Required();
  schema.Field("textThemMang", &UIManager::textThemMang).Required();
  schema.Field("ButtonPayGem", &UIManager::ButtonPayGem).Required();
  schema.Field("textPriceGem", &UIManager::textPriceGem).Required();
  schema.Field("HpBarBoss", &UIManager::HpBarBoss).Required();
  schema.Field("BarBoss", &UIManager::BarBoss).Required();
  schema.Field("bl", &UIManager::bl).Required();
  schema.Field("victoryText", &UIManager::victoryText).Required();
  schema.Field("victoryEffect", &UIManager::victoryEffect);
  schema.Field("usedAd", &UIManager::usedAd);
  schema.Field("usedBackup", &UIManager::usedBackup);
  schema.Field("numberEnemy", &UIManager::numberEnemy);
  schema.Field("timerPlay", &UIManager::timerPlay);
  schema.Field("pause", &UIManager::pause);
  schema.Operation("Pause", &UIManager::Pause);
  schema.Operation("Resume", &UIManager::Resume);
  schema.Operation("Menu", &UIManager::Menu);
  schema.Operation("Restart", &UIManager::Restart);
  schema.Operation("ShowThemMang", &UIManager::ShowThemMang);
  schema.Operation("PayGemThemMang", &UIManager::PayGemThemMang);
  schema.Operation("WatchAds", &UIManager::WatchAds);
  schema.Operation("SkipThemMang", &UIManager::SkipThemMang);
  schema.Operation("Extralife", &UIManager::Extralife);
  schema.Operation("HideButtonPayGem", &UIManager::HideButtonPayGem);
  schema.Operation("OnRewardedCompleted", &UIManager::OnRewardedCompleted);
  schema.Operation("OnRewardedClosed", &UIManager::OnRewardedClosed);
  schema.Operation("ShowBackup", &UIManager::ShowBackup);
  schema.Operation("BackupAction", &UIManager::BackupAction);
  schema.Operation("GameOver", &UIManager::GameOver);
  schema.Operation("LogToServer", &UIManager::LogToServer);
}

void UIManager::OnStart() {
  _timeStart = Engine::Time::Now();
  numberEnemy = 0;
  // A local copy of the stored count of free exits, which CountExit raises and saves again.
  checkAds = ClientDataCache::CheckShowAds();
  textPriceGem->SetNumber(RevivePrice());
  // The button is judged here against the gems owned at the start, so PayGemThemMang compares them
  // again when it is pressed.
  HideButtonPayGem();
  Corvane::LevelManagerCore::Instance()->OnGameStateChange.Subscribe(this, &UIManager::OnGameStateChange);

  FirebaseLogger::LogLevelStart(CampaignPlay::LevelCode(), ShowPopUpChoose::modePlay + 1);
  FirebaseLogger::LogLevelStart(CampaignPlay::ModeName(), ShowPopUpChoose::openLevel, LevelsMap::logLevelHighest);

  // The four panels are found by their paths in the scene. OnBackKey uses them without a null
  // check, so the paths must match the scene's objects.
  countDown = Engine::Scenes::FindObject("UI/ScreenManager/CountDown");
  panelSetting = Engine::Scenes::FindObject("UI/ScreenManager/UIPanelSettings");
  panelBackup = Engine::Scenes::FindObject("UI/ScreenManager/CallForBackup");
  extraLifePanel = Engine::Scenes::FindObject("UI/ScreenManager/ThemMang");
}

void UIManager::OnUpdate() {
  if (_isLeaving) return;
  timerPlay += Engine::Time::Delta();
  if (Engine::Input::BackWentDown()) OnBackKey();
}

// Gives the back key the meaning of the open panel: resume, decline the revive, or turn down the
// backup and lose. With no panel open it pauses.
void UIManager::OnBackKey() {
  if (pause) {
    // The flag is already true while the resume countdown runs, so the panels have to be checked
    // too, or the key would pause in the middle of the count.
    if (!countDown->IsActive() && !panelSetting->IsActive() && !extraLifePanel->IsActive() &&
        !panelBackup->IsActive()) {
      Pause();
    }
  } else if (panelSetting->IsActive()) {
    Resume();
  } else if (extraLifePanel->IsActive()) {
    SkipThemMang();
  } else if (panelBackup->IsActive()) {
    // Set first, so that OnUpdate handles no further key press while the play ends.
    _isLeaving = true;
    BackupAction(true);
  }
}

// ---- Pausing and leaving

void UIManager::OnApplicationPause(bool paused) {
  // Once the play is over the panel is hidden with the rest, and nobody could resume.
  if (paused && IsActiveAndEnabled() && screenManager->Current() == screenManager->defaultScreen) Pause();
}

void UIManager::Hold() {
  pause = false;
  Engine::Time::SetScale(0);
}

void UIManager::Release() {
  pause = true;
  Engine::Time::SetScale(1);
}

void UIManager::Pause() {
  Hold();
  screenManager->Show(PauseGame);
  Click();
}

void UIManager::Resume() {
  Run(CountDownToResume());
  screenManager->Hide(PauseGame);
  Click();
}

// Counts 3, 2, 1 in steps of 0.8 seconds, so play goes on after 2.4 seconds. The wait uses real
// time because the time scale is still 0.
Engine::Routine UIManager::CountDownToResume() {
  screenManager->Show(ResumeGame);
  // Only the flag changes here; time stays stopped until Release.
  pause = true;
  for (int count = kResumeCount; count > 0; --count) {
    textCountDownTime->SetNumber(count);
    co_await Engine::RealSeconds(kResumeBeat);
  }
  textCountDownTime->SetNumber(0);
  Release();
  screenManager->HideAll();
}

void UIManager::Menu() {
  if (InScene("Choithu")) LeaveTrialFlight();
  LeaveToMenu();
}

void UIManager::Restart() {
  ShowPopUpChoose::checkGoUIUpgrade = true;
  if (InScene("Choithu")) LeaveTrialFlight();
  LeaveToMenu();
}

void UIManager::LeaveToMenu() {
  bl->LoadScene("Menu");
  CountExit(checkAds);
  DropGoldHandler::Instance()->Exit();
  Click();
}

// With a stored count of 0, three exits raise it to 1, 2 and 3 without an ad. Then coutAds
// decides: 1 and 2 show one, 3 is spared, 4 and 5 show one again. The stored count lasts between
// runs, while coutAds starts at 0 in each process.
void UIManager::CountExit(int& freeExitsUsed) {
  if (freeExitsUsed < kFreeExits) {
    ClientDataCache::SetCheckShowAds(++freeExitsUsed);
  } else if (++coutAds % kExitsPerSparedAd != 0) {
    AdsManager::Instance()->ShowInterstitial("");
  }
}

// ---- The end of the battle

void UIManager::OnGameStateChange(Corvane::GameStateType state) {
  // The level runs on behind a play that is over, and may yet run out of enemies.
  if (state == Corvane::GameStateType::Playing || !IsActiveAndEnabled()) return;
  RecordHealth();
  state == Corvane::GameStateType::Victory ? OnVictory() : OnPlaneLost();
}

// In the campaign the first loss offers the revive, a loss after the revive offers the backup, and
// a loss after the backup ends the game. The status has to be set before LogToServer, which sends
// it.
void UIManager::OnPlaneLost() {
  passLevelStatus = CheckIfReplayMap() ? PassLevelStatus::FailAfterPassed : PassLevelStatus::Fail;
  LogToServer();

  if (InMode()) {
    Corvane::Fu::Delay(kAfterDeath, LoadEndScene, *this);
    LogPlayTime();
  } else if (InScene("Choithu")) {
    // A lost trial flight returns to the menu, with the aircraft offered for sale, and has no end
    // scene.
    Corvane::Fu::Delay(kAfterDeath, std::bind_front(&UIManager::Restart, this), *this);
  } else if (usedBackup) {
    // Tested before usedAd, since both can be true by now; the other order would offer the backup
    // a second time.
    GameOver();
  } else if (usedAd) {
    ShowBackup(true);
  } else {
    Corvane::Fu::Delay(kAfterDeath, std::bind_front(&UIManager::ShowThemMang, this), *this);
  }
}

void UIManager::OnVictory() {
  passLevelStatus = CheckIfReplayMap() ? PassLevelStatus::Repass : PassLevelStatus::Pass;
  LogToServer();

  // Bullets still in the air must not destroy the winner before the end scene loads.
  if (const auto health = Plane::Health()) health->playerCanTakeDamage = false;
  Data::DailyQuestHandler::Instance()->PlusQuest(numberEnemy, Data::DailyQuestType::DestroyEnemies);
  Data::AchievementHandler::Instance()->PlusAchievement(Data::AchievementType::DestroyEnemies, numberEnemy);
  victoryText->SetActive(true);
  Corvane::Fu::SpawnExplosion(victoryEffect, {0, 0});
  LogPlayTime();
  // The flight starts after 2.5 seconds and takes another 2.5, so the end scene loads about 5
  // seconds after the victory.
  Corvane::Fu::Delay(kAfterVictory, std::bind_front(&UIManager::FlyOut, this), *this);
}

void UIManager::FlyOut() {
  // Hiding the interface also makes OnGameStateChange ignore later changes of state.
  Owner().SetActive(false);
  Plane::Attack()->SetLockShot(true);
  // The scene is loaded when the plane's move ends, not by a timer of this object, which is now
  // hidden.
  Plane::Move()->AutoMoveY(kAboveThePicture, kFlyOut, LoadEndScene).Eased(Engine::Ease::InBack);
}

void UIManager::GameOver() {
  // This path loads "Lose" directly and bypasses LoadEndScene, so it has to save the gold itself.
  RecordGold();
  // Hidden first, because hiding would end the timer.
  Owner().SetActive(false);
  Corvane::Fu::Delay(kAfterGameOver, std::bind_front(Engine::Scenes::Load, "Lose"), *this);
  LogPlayTime();
}

// ---- The revive

void UIManager::HideButtonPayGem() {
  if (Data::GameUnit::Instance()->GemNumber() < RevivePrice()) ButtonPayGem->Owner().SetActive(false);
}

// Stops the game and slides the frame in. The seven-second countdown starts when the slide is
// complete, so the player gets the full time to choose.
void UIManager::ShowThemMang() {
  Hold();
  reviveChosen_ = false;
  textThemMang->SetNumber(kReviveCount);
  screenManager->Show(themMangScreen);
  // Real time is needed because Hold has set the time scale to 0, which would freeze the slide.
  SlideReviveFrame(kFrameShown).InRealTime().OnComplete(this, [this] { reviveCountdown_ = Run(CountDownToDecline()); });
}

Engine::Routine UIManager::CountDownToDecline() {
  for (int count = kReviveCount; count > 0; --count) {
    textThemMang->SetNumber(count);
    co_await Engine::RealSeconds(1);
  }
  textThemMang->SetNumber(0);
  // Running out of time counts as declining.
  SkipThemMang();
}

// A new slide abandons the one under way, and with it what that would have started.
Engine::Tween UIManager::SlideReviveFrame(float y) {
  reviveSlide_.Kill();
  return reviveSlide_ = Engine::Tweens::AnchoredMoveY(Engine::RectTransform::Of(KhungThemMang->Owner()), y, kSlide);
}

// The first call after the panel opens returns true and later ones return false, so a double press
// cannot pay twice or both accept and decline. It also stops the countdown, which would otherwise
// decline on its own.
bool UIManager::TakeReviveChoice() {
  reviveCountdown_.Cancel();
  return !std::exchange(reviveChosen_, true);
}

void UIManager::PayGemThemMang() {
  const auto wallet = Data::GameUnit::Instance();
  // The gems are compared first, so a player who has too few keeps the choice and the countdown
  // goes on.
  if (wallet->GemNumber() < RevivePrice() || !TakeReviveChoice()) return;
  wallet->MinusGem(RevivePrice());
  Extralife();
}

void UIManager::WatchAds() {
  if (!TakeReviveChoice()) return;
  // The revive does not wait for the ad. A completed ad calls Extralife again through
  // OnRewardedCompleted.
  Extralife();
  if (const auto ads = AdsManager::Instance(); ads->IsRewardedVideoReady()) {
    ads->ShowVideoReward(
        this, [this] { OnRewardedCompleted(); }, [this] { OnRewardedClosed(); }, "revive");
  }
  FirebaseLogger::LogVideoShowStart(ShowPopUpChoose::openLevel, "Admod", "Thua", "Themmang");
  Click();
}

void UIManager::OnRewardedCompleted() { Extralife(); }

void UIManager::OnRewardedClosed() { Engine::Time::SetScale(1); }

// Marks the revive as spent, lets time run, and brings the plane back once the frame has slid
// away.
void UIManager::Extralife() {
  usedAd = true;
  // Has to come before the slide, which is not set to real time and would stand still at a time
  // scale of 0.
  Release();
  SlideReviveFrame(kFrameAccepted).OnComplete(this, [this] {
    KhungThemMang->Owner().SetActive(false);
    // The plane may have been lost again behind a long ad.
    backupScaling_.Kill();
    screenManager->HideAll();

    const auto health = Plane::Health();
    health->Respawn();
    // Replaces the values that RecordHealth saved at the loss.
    EndGameUI::playerHp = health->CurrentHP();
    EndGameUI::playerMaxHp = health->maxHP;
  });
}

// Declining slides the frame out and then leads to the backup offer.
void UIManager::SkipThemMang() {
  if (!TakeReviveChoice()) return;
  SlideReviveFrame(kFrameDeclined).InRealTime().OnComplete(this, [this] {
    screenManager->Show(backupScreen);
    KhungThemMang->Owner().SetActive(false);
  });
  // ShowBackup waits as long as the slide takes, so the backup panel grows once its screen is
  // shown.
  if (!InMode() && !usedAd) ShowBackup(false);
}

// ---- The backup aircraft

void UIManager::ShowBackup(bool turnOnImmediately) {
  if (turnOnImmediately) screenManager->Show(backupScreen);
  // Drops an earlier scaling, whose completion would hold the game as well.
  backupScaling_.Kill();
  backupScaling_ = Engine::Tweens::Scale(BackupTrans->Owner(), 1.0f, kBackupScaling)
                       .Delayed(kSlide)
                       .Eased(Engine::Ease::OutBack)
                       .InRealTime()
                       .OnComplete(this, [this] { Hold(); });
}

void UIManager::BackupAction(bool isLeave) {
  // Set for either answer, so the next loss ends the game.
  usedBackup = true;
  // Left to run, it would hold a game that no panel can release.
  backupScaling_.Kill();
  Release();
  screenManager->HideAll();
  if (isLeave) GameOver();
  Click();
}

// ---- Logs

bool UIManager::CheckIfReplayMap() const {
  // Strictly below the highest level: with a highest level of 7, level 6 is a replay and level 7
  // is not.
  return ShowPopUpChoose::openLevel < ClientDataCache::LevelHighest(ShowPopUpChoose::modePlay);
}

// Uses passLevelStatus as the caller has just set it. Modes other than 1 and 2 are logged as
// difficulty 0.
void UIManager::LogToServer() {
  const int mode = ShowPopUpChoose::modePlay;
  const int difficulty = mode == 1 || mode == 2 ? mode : 0;
  const int duration = Engine::RoundToInt(static_cast<float>(Engine::Time::Now() - _timeStart));
  LogManager::LogLevel(ShowPopUpChoose::openLevel, ClientDataCache::LevelHighest(difficulty),
                       ResourceGetKey::GetLevelDifficulty(difficulty), duration, passLevelStatus, "");
}

void UIManager::LogPlayTime() const { FirebaseLogger::LogPlayTime(Engine::Scenes::ActiveName(), timerPlay); }
