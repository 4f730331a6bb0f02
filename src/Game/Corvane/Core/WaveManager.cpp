/*
 * Gathers the turns below it on waking, starts them on `StartWave` and waits for them to count
 * themselves off. `TurnManager::EndTurn` lowers the number through `SetTurnRemain`, and the last
 * one triggers `EndWave`, which moves the level on.
 */
#include "Game/Corvane/Core/WaveManager.h"

#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/LevelManagerCore.h"
#include "Game/Corvane/Core/TurnManager.h"

namespace Corvane {

REGISTER_COMPONENT(WaveManager);

void WaveManager::Describe(Engine::Schema<WaveManager>& schema) {
  schema.Field("StartTurnAsync", &WaveManager::StartTurnAsync);
  schema.Operation("StartWave", &WaveManager::StartWave);
  schema.Operation("EndWave", &WaveManager::EndWave);
}

void WaveManager::OnWake() {
  isRunning_ = false;
  mTM = Owner().GetAllInChildren<TurnManager>();
  // `isRunning_` is false by now, so a wave without turns is not ended by its 0. It becomes a
  // delay wave, for which `StartWave` only raises the event.
  SetTurnRemain(static_cast<int>(mTM.size()));
  isDelayWave_ = mTM.empty();
}

void WaveManager::SetTurnRemain(int turns) {
  turnRemainTmp = turns;
  if (turns != 0 || !isRunning_) return;
  EndWave();
  isRunning_ = false;
}

void WaveManager::StartWave() {
  OnStartWave.Raise();
  if (isDelayWave_) return;
  isRunning_ = true;
  if (StartTurnAsync) {
    Run(StartAllTurn());
  } else {
    for (const Engine::Ref<TurnManager>& turn : mTM) turn->StartCountDelayTurn();
  }
}

Engine::Routine WaveManager::StartAllTurn() {
  // A copy, since the loop spans several frames and `mTM` may change between them.
  const auto turns = mTM;
  for (const Engine::Ref<TurnManager>& turn : turns) {
    turn->StartCountDelayTurn();
    co_await Engine::NextFrame();
  }
}

void WaveManager::EndWave() {
  LevelManagerCore::Instance()->NextWave();
  OnEndWave.Raise();
}

}  // namespace Corvane
