/*
 * Keeps the score and enemy counts in statics and tells the current level's listeners of changes.
 * Waking resets them; starting fills `mWM` from the children.
 */
#include "Game/Corvane/Core/LevelManagerCore.h"

#include "Engine/Scene/Describe.h"

namespace Corvane {

REGISTER_COMPONENT(LevelManagerCore);

void LevelManagerCore::Describe(Engine::Schema<LevelManagerCore>& schema) {
  schema.Operation("NextWave", &LevelManagerCore::NextWave);
  schema.Operation("EndLevel", &LevelManagerCore::EndLevel);
}

void LevelManagerCore::SetScore(int score) {
  // Stored even when there is no level to raise the event on.
  _score = score;
  if (const auto level = Instance()) level->OnScoreChange.Raise(score);
}

void LevelManagerCore::SetGameState(GameStateType state) {
  // Unlike a bare raise of `OnGameStateChange`, this also changes what `GameState` returns.
  _gameState = state;
  OnGameStateChange.Raise(state);
}

void LevelManagerCore::OnWake() {
  SetScore(0);
  enemyKilled.clear();
  enemySpawned.clear();
}

void LevelManagerCore::OnStart() { mWM = Owner().GetAllInChildren<IWaveManager>(); }

}  // namespace Corvane
