#pragma once

#include <map>
#include <string>
#include <vector>

#include "Game/Corvane/Core/IWaveManager.h"
#include "Game/Foundation/Singletons/CrvSingleton.h"

namespace Corvane {

enum class GameStateType { Playing, GameOver, Victory };

/// What every level has: a score, counts of its enemies, and waves. The score and the counts outlast the scene, for the
/// end screens, until the next level wakes.
class LevelManagerCore : public CrvSingleton<LevelManagerCore> {
 public:
  static void Describe(Engine::Schema<LevelManagerCore>& schema);

  static int Score() { return _score; }
  static void SetScore(int score);

  /// Stays `Playing`, so that a revived player can still win: the end of a battle is only announced.
  GameStateType GameState() const { return _gameState; }
  void SetGameState(GameStateType state);

  virtual void NextWave() = 0;
  virtual void EndLevel() = 0;
  virtual Engine::Ref<IWaveManager> GetCurrentWave() const = 0;

  Engine::Event<int> OnScoreChange;
  Engine::Event<GameStateType> OnGameStateChange;

  /// By the enemies' `ID`. Only the player's kills count.
  static inline std::map<std::string, int> enemyKilled;
  static inline std::map<std::string, int> enemySpawned;

 protected:
  void OnWake() override;
  void OnStart() override;

  /// The waves, in order.
  std::vector<Engine::Ref<IWaveManager>> mWM;

 private:
  static inline int _score = 0;
  GameStateType _gameState = GameStateType::Playing;
};

}  // namespace Corvane
