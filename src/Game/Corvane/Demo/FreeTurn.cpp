/*
 * Runs a turn that can be started again and again, and that may follow a target meanwhile.
 * `OnStart` totals the entries and saves their numbers; `BeginTurn` restores them, because
 * `SpawnNext` uses them up. `EndTurn` replaces the base's version and leaves the turn enabled.
 */
#include "Game/Corvane/Demo/FreeTurn.h"

#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/BaseEnemy.h"
#include "Game/Corvane/Core/Fu.h"

namespace Corvane::Demo {

REGISTER_COMPONENT(FreeTurn);

void FreeTurn::Describe(Engine::Schema<FreeTurn>& schema) {
  schema.Extends<TurnManager>();
  schema.Field("target", &FreeTurn::target);
  schema.Field("followTarget", &FreeTurn::followTarget);
  schema.Field("followTargetLerp", &FreeTurn::followTargetLerp);
  schema.Field("followSpeed", &FreeTurn::followSpeed);
  schema.Field("spawnInTarget", &FreeTurn::spawnInTarget);
  schema.Field("listMiniTurn", &FreeTurn::listMiniTurn).Required();
}

void FreeTurn::OnStart() {
  // Counting comes before the backup because it raises numbers below 1. Entries of 2, 0 and 3 are
  // saved as 2, 1 and 3, with a total of 6.
  totalEnemy = MiniTurnEx1::CountEnemies(listMiniTurn);
  for (const MiniTurnEx1& entry : listMiniTurn) backupNumberListMiniTurn.push_back(entry.number);
  timeToBegin = 0;
}

int FreeTurn::StartCountDelayTurn() {
  if (isRunning) return 0;
  timeToBegin = std::min(timeToBegin, 0.0f);
  return TurnManager::StartCountDelayTurn();
}

void FreeTurn::BeginTurn() {
  // A run that timed out may still be spawning, and would use up this one's entries.
  spawner_.Cancel();
  for (size_t i = 0; i < listMiniTurn.size(); ++i) listMiniTurn[i].number = backupNumberListMiniTurn.at(i);
  const auto spawn = [this] { SpawnNext(); };
  // The number of spawns equals the sum of the restored numbers, so `TakeNext` does not run out.
  spawner_ = Fu::DoActionEveryTime(timeToNextEnemy, totalEnemy, spawn, *this, true);
  TurnManager::BeginTurn();
  // Jumps to the target at the start, so that gradual following need not catch up from where the
  // last run ended.
  if (followTarget && target) Owner().SetPosition(target->Position());
}

void FreeTurn::SpawnNext() {
  const MiniTurnEx1& entry = MiniTurnEx1::TakeNext(listMiniTurn);
  const Engine::Object& place = spawnInTarget && target ? *target : Owner();
  InitEnemy(SpawnEnemy(entry, place.Position(), place.Angle()), entry);
}

void FreeTurn::OnUpdate() {
  if (!isRunning || !followTarget || !target) return;
  // With a `followSpeed` of 2, a frame of 0.05 seconds closes a tenth of the remaining distance.
  // The clamp prevents overshooting in a long frame, and a share of 1 lands on the target.
  const float share = followTargetLerp ? Engine::Clamp01(followSpeed * Engine::Time::Delta()) : 1;
  Owner().SetPosition(Engine::Lerp(Owner().Position(), target->Position(), share));
}

void FreeTurn::EndTurn() {
  if (!isRunning) return;
  isRunning = false;
  if (enemyRemain() > 0) {
    // A copy, so that the loop stays valid if a removal changes the list.
    const auto listed = enemyList;
    for (const Engine::Ref<BaseEnemy>& enemy : listed) RemoveSurvivor(enemy);
  }
  endTurnEvent.Raise();
}

}  // namespace Corvane::Demo
