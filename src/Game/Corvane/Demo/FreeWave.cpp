/*
 * Starts free turns on request, by name or directly. A named request goes to the first turn of
 * that name that is not running, so as many runs can overlap as there are turns sharing the name.
 */
#include "Game/Corvane/Demo/FreeWave.h"

#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/WaveManager.h"
#include "Game/Corvane/Demo/FreeTurn.h"

namespace Corvane::Demo {

REGISTER_COMPONENT(FreeWave);

void FreeWave::Describe(Engine::Schema<FreeWave>& schema) {
  schema.Operation("StartTurn", static_cast<void (FreeWave::*)(const std::string&)>(&FreeWave::StartTurn));
}

void FreeWave::CheckContent() const {
  if (Owner().GetInParents<WaveManager>())
    ReportProblem("a FreeWave sits outside the waves, or a wave would run its turns");
}

void FreeWave::OnWake() {
  // The names are read once, on waking; a turn added or renamed later is not found under its new
  // name.
  for (const auto& turn : Owner().GetAllInChildren<FreeTurn>()) allTurn[turn->Owner().Name()].push_back(turn);
}

Engine::Ref<FreeTurn> FreeWave::IdleTurn(const std::string& name) const {
  const auto named = allTurn.find(name);
  if (named == allTurn.end()) return {};
  for (const Engine::Ref<FreeTurn>& turn : named->second) {
    // A turn counts as idle until its `BeginTurn` has run, not just until it was asked to start.
    if (!turn->IsRunning()) return turn;
  }
  return {};
}

void FreeWave::StartTurn(const std::string& name) {
  if (const auto turn = IdleTurn(name)) StartTurn(turn);
}

void FreeWave::StartTurn(const std::string& name, Engine::Ref<Engine::Object> target) {
  if (const auto turn = IdleTurn(name)) StartTurn(turn, target);
}

void FreeWave::StartTurn(Engine::Ref<FreeTurn> turn) { turn->StartCountDelayTurn(); }

void FreeWave::StartTurn(Engine::Ref<FreeTurn> turn, Engine::Ref<Engine::Object> target) {
  // Set before the start because `BeginTurn` may move the turn to its target. It stays set for
  // later runs that name none.
  turn->target = target;
  StartTurn(turn);
}

}  // namespace Corvane::Demo
