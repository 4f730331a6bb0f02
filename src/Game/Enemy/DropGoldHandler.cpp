/*
 * Turns a drop request into a random number of coins from the item pool. Boss drops share an
 * allowance, counted in _counterGoldRoutine, which the routine begun by Starting renews every
 * secondToRecyle seconds; ordinary drops neither use it nor are limited by it.
 */
#include "Game/Enemy/DropGoldHandler.h"

#include "Engine/Core/Random.h"
#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/Const.h"
#include "Game/Foundation/Logger.h"
#include "Game/Online/PvP/PVPSingleton.h"

namespace {

constexpr float kSecondsBeforeFirstWindow = 2;

}  // namespace

REGISTER_COMPONENT(DropGoldHandler);

void DropMode::Describe(Engine::Schema<DropMode>& schema) {
  schema.Field("minDropEach", &DropMode::minDropEach);
  schema.Field("maxDropEach", &DropMode::maxDropEach);
  schema.Field("minBossDrop", &DropMode::minBossDrop);
  schema.Field("maxBossDrop", &DropMode::maxBossDrop);
  schema.Field("maxInRound", &DropMode::maxInRound);
  schema.Field("secondToRecyle", &DropMode::secondToRecyle);
}

void DropGoldHandler::Describe(Engine::Schema<DropGoldHandler>& schema) {
  schema.Field("coin", &DropGoldHandler::coin).Required();
  schema.Field("mode", &DropGoldHandler::mode);
}

void DropGoldHandler::Starting() {
  Vorn::Logger::Log("Starting GOLD Routine");
  // Exit leaves this flag raised; without the reset, RunWindows would end right after its opening
  // wait.
  _flagStopRoutine = false;
  _counterGoldRoutine = 0;
  Run(RunWindows());
}

void DropGoldHandler::Exit() {
  Vorn::Logger::Log("Stop GOLD Routine");
  _counterGoldRoutine = 0;
  _flagStopRoutine = true;
  StopRoutines();
}

Engine::Routine DropGoldHandler::RunWindows() {
  co_await Engine::Seconds(kSecondsBeforeFirstWindow);
  while (!_flagStopRoutine) {
    _counterGoldRoutine = 0;
    co_await Engine::Seconds(mode.secondToRecyle);
    Vorn::Logger::Log("New Routine arrive");
  }
}

void DropGoldHandler::DropGold(Engine::Vec2 position, ObjectDropper dropper) {
  if (PVPSingleton::InPvP) return;
  _except = dropper == ObjectDropper::Boss;
  // The added 1 makes the maximum itself possible, because the range leaves out its upper end.
  int count = _except ? Engine::Random::Range(mode.minBossDrop, mode.maxBossDrop + 1)
                      : Engine::Random::Range(mode.minDropEach, mode.maxDropEach + 1);
  if (_except) {
    // With a maxInRound of 20 and 15 already dropped, a draw of 8 is cut to 5. Further boss drops
    // then give nothing until the next window.
    count = std::min(count, mode.maxInRound - _counterGoldRoutine);
    _counterGoldRoutine += count;
  }
  for (int i = 0; i < count; ++i) Corvane::Const::ItemPool()->Spawn(coin, position);
}
