#pragma once

#include <string>

#include "Engine/Scene/Template.h"
#include "Game/Foundation/Singletons/CrvSingleton.h"

namespace Corvane {
enum class GameStateType;
}
namespace Engine {
class Button;
class Image;
class SceneLoader;
class Text;
}  // namespace Engine
class SpawnPlayerPVP;

/// The controller of a PvP match: the two players' cards, the start once both have loaded, the clock that the server
/// keeps correcting, the watch on the connection, the backup and the end of the match.
class UIManagerPVP : public Corvane::CrvSingleton<UIManagerPVP> {
 public:
  static void Describe(Engine::Schema<UIManagerPVP>& schema);

  /// Raised once a match, when the battle begins.
  static inline Engine::Event<> SpawnEnemy;
  /// Raised with the length of the match in seconds.
  static inline Engine::Event<int> OnStartMatch;
  /// Raised with the seconds that are left.
  static inline Engine::Event<float> OnSyncTimer;
  static inline Engine::Event<> OnError;
  /// Raised with 1 for a win, 0 for a loss and anything else for a draw.
  static inline Engine::Event<int> OnFinishBattle;

  /// "mm:ss" of the whole minutes and seconds left.
  static std::string ClockText(float seconds);

  void Pause();
  void Continue();
  /// Back to the menu; with `forcePause` the player gives the match up.
  void GoHome(bool forcePause);
  void OnBeginBattle(int timerSetup);
  void OnSyncTimerPlay(float timeLeft);
  void OnErrorLoad();
  void OnFinish(int result);
  void ShowVictoryEffect();

  Engine::Ref<SpawnPlayerPVP> spawner;
  Engine::Ref<Engine::Object> victory;
  Engine::Template victoryEffect;
  Engine::Ref<Engine::Image> playerAvatar, imagePlayerFlag, opponentAvatar, imageOpponentFlag;
  Engine::Ref<Engine::Text> textPlayerName, textPlayerTrophy, textOpponentName, textOpponentTrophy;
  Engine::Ref<Engine::Text> textTimer;
  Engine::Ref<Engine::SceneLoader> bl;
  Engine::Ref<Engine::Button> pauseButton;
  Engine::Ref<Engine::Object> goWaitStart, goErrorPanel, goPausePanel, goLostConnectionPanel, goWaitEndBattle;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void ShowCards();
  void OnGameStateChange(Corvane::GameStateType state);
  void WatchConnection();
  void RunClock();

  float _selfCounter = 0;  // seconds left
  int _timePlayPVP = 0;
  bool _beginCountdown = false;
  bool _forceClose = false;
  /// The player has left; a finish that comes now changes nothing.
  bool _leaving = false;
  float _timeCheckNetworkCounter = 0;
};
