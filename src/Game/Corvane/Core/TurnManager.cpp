/*
 * Runs one group of enemies from its delayed start to its end. `StartCountDelayTurn` schedules
 * `BeginTurn`, which sets the number of remaining enemies and arms the time-out; a subclass spawns
 * with `SpawnEnemy` and passes the result to `InitEnemy`. The end comes when the remaining number
 * is set to 0 or when the time is up, and both ways lead to `EndTurn`, which counts the turn off
 * in its wave. `isRunning` lets only the first of them take effect.
 */
#include "Game/Corvane/Core/TurnManager.h"

#include <fmt/format.h>

#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/BaseEnemy.h"
#include "Game/Corvane/Core/Const.h"
#include "Game/Corvane/Core/Fu.h"
#include "Game/Corvane/Core/WaveManager.h"

namespace Corvane {

REGISTER_COMPONENT(TurnManager);

void TurnManager::Describe(Engine::Schema<TurnManager>& schema) {
  schema.Extends<BaseTurnManager>();
  schema.Field("timeToBegin", &TurnManager::timeToBegin);
  schema.Field("timeToEnd", &TurnManager::timeToEnd);
  schema.Field("timeToNextEnemy", &TurnManager::timeToNextEnemy);
  schema.Field("totalEnemy", &TurnManager::totalEnemy);
  schema.Operation("StartCountDelayTurn", &TurnManager::StartCountDelayTurn);
}

int TurnManager::StartCountDelayTurn() {
  // A turn made in this very call, as in a wave that is generated and run at once, has yet to count its enemies.
  Owner().StartNow();
  const auto begin = [this] { BeginTurn(); };
  // A disabled turn schedules nothing, yet its enemies are still in the returned count.
  if (IsEnabled()) Fu::Delay(timeToBegin, begin, *this);
  return totalEnemy;
}

void TurnManager::CheckContent() const {
  BaseTurnManager::CheckContent();
  const std::vector<const MiniTurn*> entries = SpawnEntries();
  if (entries.empty() && timeToEnd <= 0) ReportProblem("a turn of no enemies needs a time-out, or its wave never ends");
  for (const MiniTurn* entry : entries) {
    // Action names can be compared only if the template carries a `BaseEnemy`; an empty name is
    // reported either way.
    const auto enemy = entry->enemyTemplate ? entry->enemyTemplate->Get<BaseEnemy>() : nullptr;
    for (const PointAndAction& trigger : entry->pointAndAction) {
      if (trigger.actionName.empty()) {
        ReportProblem(fmt::format("a trigger of the kind '{}' names no action", trigger.type));
      } else if (enemy && !enemy->GetActionByName(trigger.actionName)) {
        ReportProblem(
            fmt::format("a trigger names the action '{}', which {} does not have", trigger.actionName, enemy->ID));
      }
    }
  }
}

void TurnManager::SetEnemyRemain(int enemies) {
  _enemyRemain = enemies;
  if (enemies != 0 || !isRunning) return;
  // A time-out left pending could cut short the next run of a turn that is started again.
  checkEndTurnByTime.Cancel();
  EndTurn();
}

void TurnManager::BeginTurn() {
  // Set while `isRunning` is still false, so that a total of 0 does not end the turn here. Such a
  // turn lasts until its time-out.
  SetEnemyRemain(totalEnemy);
  isRunning = true;
  if (timeToEnd == 0) timeToEnd = -1;
  const auto end = [this] { EndTurn(); };
  checkEndTurnByTime = Fu::Delay(timeToEnd, end, *this);
}

Engine::Ref<BaseEnemy> TurnManager::SpawnEnemy(const MiniTurn& miniTurn) {
  return SpawnEnemy(miniTurn, Owner().Position(), Owner().Angle());
}

Engine::Ref<BaseEnemy> TurnManager::SpawnEnemy(const MiniTurn& miniTurn, Engine::Vec2 position, float angle) {
  // The turn's object goes along as the parent, by which `RemoveSurvivor` later tells its own
  // enemies from those of other turns.
  return Const::EnemyPool()->Spawn(miniTurn.enemyTemplate, position, angle, Owner())->Get<BaseEnemy>();
}

void TurnManager::InitEnemy(Engine::Ref<BaseEnemy> enemy, const MiniTurn& miniTurn) {
  enemy->index = enemyIndex;
  // Set before the path is given, because an override such as `Asteroid::SetPath` reads the
  // properties.
  enemy->properties = miniTurn.properties;
  enemy->Restart();
  // Without an interval the enemies come one a frame. Each is held until the last has come, so that they leave
  // together.
  const int heldFrames = timeToNextEnemy > 0 ? 0 : totalEnemy - enemyIndex + 2;
  // Three enemies with the indexes 0, 1 and 2 are held for 5, 4 and 3 frames. Coming one frame
  // apart, they are all released in the same frame.
  enemy->SetPathAndAction(path, miniTurn.pointAndAction, heldFrames);

  // A pooled enemy can come back to the turn it died in. It is then listed once, as the newest.
  std::erase(enemyList, enemy);
  enemyList.push_back(enemy);
  ++enemyIndex;
  OnInitEnemy.Raise(enemy);
}

void TurnManager::EndTurn() {
  if (!isRunning) return;
  // Cleared before the removals, so that a count that drops to 0 during them does not end the turn
  // a second time.
  isRunning = false;
  if (_enemyRemain > 0) {
    // A copy, newest first, so that the loop stays valid if a removal changes `enemyList`.
    const std::vector lastFirst(enemyList.rbegin(), enemyList.rend());
    for (const Engine::Ref<BaseEnemy>& enemy : lastFirst) RemoveSurvivor(enemy);
  }
  enemyList.clear();

  // The wave has to sit on the direct parent. If this was the last turn of a running wave,
  // `EndWave` has already run when the listeners of `endTurnEvent` are called.
  const auto wave = Owner().Parent()->Get<WaveManager>();
  wave->SetTurnRemain(wave->TurnRemain() - 1);
  endTurnEvent.Raise();
  // `StartCountDelayTurn` does not begin a disabled turn, so this one stays ended until it is
  // enabled again.
  SetEnabled(false);
}

void TurnManager::RemoveSurvivor(Engine::Ref<BaseEnemy> enemy) const {
  // A listed enemy may have died and been handed to another turn since.
  const bool isOurs = enemy && enemy->Owner().Parent() == &Owner();
  if (isOurs && enemy->IsSpawned() && !enemy->isRemoved) enemy->ForceRemove();
}

}  // namespace Corvane
