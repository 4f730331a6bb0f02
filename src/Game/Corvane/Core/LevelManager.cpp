/*
 * Steps through the collected waves by index, then watches the list of living enemies until it is
 * empty. Start collects the waves and calls `NextWave` a frame later; each further call moves on
 * by one. The call after the last wave starts the watch, which ends in `EndLevel`. Kills and
 * spawns are counted in static maps.
 */
#include "Game/Corvane/Core/LevelManager.h"

#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/WaveManager.h"

namespace Corvane {

REGISTER_COMPONENT(LevelManager);

void LevelManager::OnEnemySpawned(const std::string& id) { ++enemySpawned[id]; }

void LevelManager::OnEnemyDie(const std::string& id, int enemyScore) {
  ++enemyKilled[id];
  SetScore(Score() + enemyScore);
}

void LevelManager::OnWake() {
  LevelManagerCore::OnWake();
  // The list is static, so entries left from an earlier level would otherwise hold back this one's
  // victory.
  aliveEnemy.clear();
}

void LevelManager::OnStart() {
  CollectWaves();
  Run(NextWaveAfterAFrame());
}

// Has to run before `NextWave`, which would otherwise find no waves and go straight to the watch
// for victory.
void LevelManager::CollectWaves() {
  currentWave = -1;
  LevelManagerCore::OnStart();
}

Engine::Routine LevelManager::NextWaveAfterAFrame() {
  co_await Engine::NextFrame();
  NextWave();
}

void LevelManager::NextWave() {
  // Raised before the index moves on. With two waves, three calls raise -1, 0 and 1, and the third
  // starts the watch.
  OnStartWave.Raise(int{currentWave});
  if (currentWave + 1 < std::ssize(mWM)) {
    mWM[++currentWave]->StartWave();
  } else {
    countEnemy = Engine::RunUntilDestroyed(this, WatchForVictory());
  }
}

Engine::Routine LevelManager::WatchForVictory() {
  // The wait comes first, so even an empty list takes a frame to count as victory.
  do {
    co_await Engine::NextFrame();
  } while (!aliveEnemy.empty());
  EndLevel();
}

void LevelManager::EndLevel() {
  if (GameState() == GameStateType::Playing) OnGameStateChange.Raise(GameStateType::Victory);
}

Engine::Ref<IWaveManager> LevelManager::GetCurrentWave() const {
  if (mWM.empty()) return {};
  return currentWave >= 0 && currentWave < std::ssize(mWM) ? mWM[currentWave] : mWM.front();
}

void LevelManager::AddWave(Engine::Ref<WaveManager> way) {
  // `CollectWaves` rebuilds the list from the children, so a wave added earlier is kept only
  // through this parent.
  way->Owner().SetParent(Owner());
  mWM.emplace_back(way);
}

Engine::Ref<WaveManager> LevelManager::GetWave(int index) const { return mWM.at(index).As<WaveManager>(); }

}  // namespace Corvane
