#pragma once

#include "Game/Corvane/Core/LevelManagerCore.h"

namespace Corvane {

class BaseEnemy;
class WaveManager;

/// Runs the waves below it one after another, and announces Victory once they are over and no enemy is left.
class LevelManager : public LevelManagerCore {
 public:
  static void OnEnemySpawned(const std::string& id);
  static void OnEnemyDie(const std::string& id, int enemyScore);

  void NextWave() override;
  void EndLevel() override;
  /// The first wave until one has started; empty for a level without waves.
  Engine::Ref<IWaveManager> GetCurrentWave() const override;

  /// Puts the wave under the level, as its last.
  void AddWave(Engine::Ref<WaveManager> way);
  Engine::Ref<WaveManager> GetWave(int index) const;

  /// One death can change several entries, so hurt them over a copy of the list.
  static inline std::vector<Engine::Ref<BaseEnemy>> aliveEnemy;

  /// Raised with the index of the wave that has just ended; -1 before the first.
  Engine::Event<int> OnStartWave;
  int currentWave = -1;

 protected:
  void OnWake() override;
  void OnStart() override;

  void CollectWaves();
  /// A frame later every turn has started, and knows how many enemies it has.
  Engine::Routine NextWaveAfterAFrame();

 private:
  Engine::Routine WatchForVictory();

  Engine::Task countEnemy;
};

}  // namespace Corvane
