/*
 * Runs the screen of a PvP match from loading to the result. OnStart shows both players,
 * subscribes to the match events and reports to the server; OnStartMatch then starts the clock and
 * raises SpawnEnemy. During play the clock runs locally and is corrected by OnSyncTimer, while
 * game-state changes bring in the backup or freeze the score. OnFinishBattle leads to the result
 * scene. Two flags cut this short: _forceClose stops the clock after a lost connection, and
 * _leaving keeps the result scene from following a player who went home.
 */
#include "Game/Online/PvP/UIManagerPVP.h"

#include "Engine/Core/Format.h"
#include "Engine/Motion/Pool.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SceneLoader.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiTweens.h"
#include "Game/Corvane/Core/Const.h"
#include "Game/Corvane/Core/LevelManagerCore.h"
#include "Game/Ext/Messages/PvPMessages.h"
#include "Game/Ext/OnlineCache.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Menu/ShowPopUpChoose.h"
#include "Game/NetSdk/Account/AccountManager.h"
#include "Game/NetSdk/NetManager.h"
#include "Game/Online/Avatars/CacheAvatarManager.h"
#include "Game/Online/PvP/PVPSingleton.h"
#include "Game/Online/PvP/PvPManager.h"
#include "Game/Online/PvP/ScoreManagerPVP.h"
#include "Game/Online/PvP/SpawnPlayerPVP.h"
#include "Game/Online/PvP/UIMatchingPVP.h"
#include "Platform/Device/Device.h"

namespace {

namespace Net = BrimwellTarnel::Network;

constexpr float kNetworkCheckInterval = 1;  // seconds
constexpr float kPauseButtonX = -15;
constexpr float kPauseButtonSlide = 0.5f;
constexpr float kResultDelay = 0.5f;

void ShowFlag(Engine::Image& image, const std::optional<std::string>& country) {
  // A country without a flag leaves the image as it is.
  if (const auto flag = FlagOf(country)) image.SetSprite(flag);
}

}  // namespace

REGISTER_COMPONENT(UIManagerPVP);

void UIManagerPVP::Describe(Engine::Schema<UIManagerPVP>& schema) {
  using Self = UIManagerPVP;
  schema.Field("spawner", &Self::spawner).Required();
  schema.Field("victory", &Self::victory).Required();
  schema.Field("victoryEffect", &Self::victoryEffect);
  schema.Field("playerAvatar", &Self::playerAvatar).Required();
  schema.Field("textPlayerName", &Self::textPlayerName).Required();
  schema.Field("textPlayerTrophy", &Self::textPlayerTrophy).Required();
  schema.Field("imagePlayerFlag", &Self::imagePlayerFlag).Required();
  schema.Field("opponentAvatar", &Self::opponentAvatar).Required();
  schema.Field("textOpponentName", &Self::textOpponentName).Required();
  schema.Field("textOpponentTrophy", &Self::textOpponentTrophy).Required();
  schema.Field("imageOpponentFlag", &Self::imageOpponentFlag).Required();
  schema.Field("textTimer", &Self::textTimer).Required();
  schema.Field("bl", &Self::bl).Required();
  schema.Field("pauseButton", &Self::pauseButton).Required();
  schema.Field("goWaitStart", &Self::goWaitStart).Required();
  schema.Field("goErrorPanel", &Self::goErrorPanel).Required();
  schema.Field("goPausePanel", &Self::goPausePanel).Required();
  schema.Field("goLostConnectionPanel", &Self::goLostConnectionPanel).Required();
  schema.Field("goWaitEndBattle", &Self::goWaitEndBattle).Required();
  schema.Operation("Pause", &Self::Pause);
  schema.Operation("Continue", &Self::Continue);
  schema.Operation("GoHome", &Self::GoHome);
  schema.Operation("ShowVictoryEffect", &Self::ShowVictoryEffect);
}

std::string UIManagerPVP::ClockText(float seconds) {
  // Fractions are dropped and negative times count as 0, so 125.9 seconds gives 02:05.
  const int whole = std::max(static_cast<int>(seconds), 0);
  constexpr int kMinute = 60;
  return Engine::Format("{0:00}:{1:00}", whole / kMinute, whole % kMinute);
}

// Enemies are made tough by the campaign level last played unless the level is cleared; both sides must meet the same.
void UIManagerPVP::OnWake() { ShowPopUpChoose::openLevel = 0; }

void UIManagerPVP::OnStart() {
  PVPSingleton::InPvP = true;
  goWaitStart->SetActive(true);
  ShowCards();
  if (const auto level = Corvane::LevelManagerCore::Instance()) {
    level->OnGameStateChange.Subscribe(this, &UIManagerPVP::OnGameStateChange);
  }
  OnStartMatch.Subscribe(this, &UIManagerPVP::OnBeginBattle);
  OnSyncTimer.Subscribe(this, &UIManagerPVP::OnSyncTimerPlay);
  OnError.Subscribe(this, &UIManagerPVP::OnErrorLoad);
  OnFinishBattle.Subscribe(this, &UIManagerPVP::OnFinish);
  // The message goes out after the subscriptions, so that an answer finds its handlers in place.
  Net::CSLoadGameHandle().Send();
}

// These events are shared with other components and outlast this screen, so its handlers have to
// be taken off.
void UIManagerPVP::OnDestroy() {
  OnStartMatch.Unsubscribe(this);
  OnSyncTimer.Unsubscribe(this);
  OnError.Unsubscribe(this);
  OnFinishBattle.Unsubscribe(this);
}

void UIManagerPVP::ShowCards() {
  auto& account = AccountManager::Instance();
  Avatar::ShowCard(*playerAvatar, account.FbId());
  textPlayerName->SetText(account.Name());
  // The player's trophies come from the list that PvPManager stored in the menu; without a record
  // the text stays unchanged.
  if (const auto info = PvPManager::GetCurrentInfoByMode(1)) textPlayerTrophy->SetNumber(info->trophy);
  ShowFlag(*imagePlayerFlag, OnlineCache::Country());

  const auto& opponent = UIMatchingPVP::OpponentInfo;
  // Without opponent data the opponent's half of the screen keeps what the scene shows.
  if (!opponent) return;
  Avatar::ShowCard(*opponentAvatar, opponent->fbId.value_or(""));
  textOpponentName->SetText(opponent->name.value_or(""));
  textOpponentTrophy->SetNumber(opponent->trophy);
  ShowFlag(*imageOpponentFlag, opponent->country);
}

void UIManagerPVP::OnBeginBattle(int timerSetup) {
  // A second start message while the clock runs is ignored; it would reset the time and raise
  // SpawnEnemy again.
  if (_beginCountdown) return;
  Engine::Tweens::AnchoredMoveX(pauseButton->Owner().Get<Engine::RectTransform>(), kPauseButtonX, kPauseButtonSlide);
  goWaitStart->SetActive(false);
  _timePlayPVP = timerSetup;
  _selfCounter = static_cast<float>(timerSetup);
  _beginCountdown = true;
  // SpawnEnemy also opens the skill button in SkillManagerPVP, so it is raised once the waiting
  // panel is gone and the clock is set.
  SpawnEnemy.Raise();
}

// The server's time replaces the local count, so small drifts between frames and server do not add
// up.
void UIManagerPVP::OnSyncTimerPlay(float timeLeft) { _selfCounter = timeLeft; }

void UIManagerPVP::OnUpdate() {
  if (_forceClose) return;
  WatchConnection();
  // The flag is tested again because WatchConnection may have set it in this same frame.
  if (!_forceClose) RunClock();
}

void UIManagerPVP::WatchConnection() {
  _timeCheckNetworkCounter += Engine::Time::RealDelta();
  if (_timeCheckNetworkCounter < kNetworkCheckInterval) return;
  _timeCheckNetworkCounter = 0;
  // Both are needed: a live session with the server and a device that can reach the network.
  if (TesNet::NetManager::Instance().IsOnline() && Platform::Device::IsNetworkReachable()) return;
  _forceClose = true;
  goLostConnectionPanel->SetActive(true);
}

void UIManagerPVP::RunClock() {
  if (!_beginCountdown) return;
  _selfCounter -= Engine::Time::Delta();
  // A clock that lands on exactly 0 has run out too.
  if (_selfCounter <= 0) {
    // Clearing the flag makes this branch run once per countdown. The clock only shows the victory
    // early to a player who is ahead; the move to the result scene waits for OnFinishBattle.
    _beginCountdown = false;
    textTimer->SetText("00:00");
    if (ScoreManagerPVP::Instance()->IsPassOpponent()) {
      goWaitEndBattle->SetActive(false);
      ShowVictoryEffect();
    }
    return;
  }
  textTimer->SetText(ClockText(_selfCounter));
}

void UIManagerPVP::OnGameStateChange(Corvane::GameStateType state) {
  const auto score = ScoreManagerPVP::Instance();
  if (state == Corvane::GameStateType::Victory) {
    // Finishing the level is not enough for the victory effect; the player must also be strictly
    // ahead, so a tie shows nothing.
    if (score->IsPassOpponent()) ShowVictoryEffect();
    return;
  }
  if (state != Corvane::GameStateType::GameOver) return;
  // SpawnBackup changes the squad's state, so it is called once and its answer kept. The first
  // game over brings in the backup and returns true; the next returns false and ends the player's
  // part.
  const bool backupCameIn = spawner->SpawnBackup();
  if (!backupCameIn) {
    // A player who is out but ahead waits, since the opponent may still be scoring. The score is
    // frozen in either case.
    if (score->IsPassOpponent()) goWaitEndBattle->SetActive(true);
    score->FreezeScore();
  }
  Net::CSUpdatePlayerLive live;
  // The server is told 1 when the backup flies on and 0 when the player has no aircraft left.
  live.live = backupCameIn ? 1 : 0;
  live.Send();
}

void UIManagerPVP::OnErrorLoad() {
  goWaitStart->SetActive(false);
  if (!goErrorPanel->IsActive()) goErrorPanel->SetActive(true);
}

void UIManagerPVP::OnFinish(int result) {
  // After GoHome the menu is already loading, so a late result must not start another scene
  // change.
  if (_leaving) return;
  Engine::Log::Info("OnFinish UIManager");
  pauseButton->SetInteractable(false);
  goWaitEndBattle->SetActive(false);
  if (result == 1) ShowVictoryEffect();
  Engine::DelayedCall(this, kResultDelay, [this] {
    // The player may still press home during the half-second delay, hence the second test.
    if (!_leaving) Engine::Scenes::Load("EndPvP");
  });
}

void UIManagerPVP::ShowVictoryEffect() {
  victory->SetActive(true);
  // The effect is optional; without it only the victory object is shown.
  if (victoryEffect) Corvane::Const::ExplosionPool()->Spawn(victoryEffect, Engine::Vec2(0, 0));
}

// The match goes on behind the panel: a race against another player cannot wait.
void UIManagerPVP::Pause() {
  SoundBase::Play(&SoundBase::Click);
  goPausePanel->SetActive(true);
}

void UIManagerPVP::Continue() {
  SoundBase::Play(&SoundBase::Click);
  goPausePanel->SetActive(false);
}

void UIManagerPVP::GoHome(bool forcePause) {
  // The flag is set before the scene load starts, so OnFinish and its delayed call both see it.
  _leaving = true;
  SoundBase::Play(&SoundBase::Click);
  bl->LoadScene("Menu");
  // The server hears that the match is finished only when the caller passes true.
  if (forcePause) Net::CSFinishMatch().Send();
}
