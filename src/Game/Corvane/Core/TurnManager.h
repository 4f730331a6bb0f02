#pragma once

#include <vector>

#include "Game/Corvane/Core/BaseTurnManager.h"
#include "Game/Corvane/Core/MiniTurn.h"

namespace Corvane {

class BaseEnemy;

/// One group of a wave. It ends when all of its enemies have died or its time is up. A subclass sets `totalEnemy` when
/// it starts, and in `BeginTurn` arms its spawner before it calls the base.
class TurnManager : public BaseTurnManager {
 public:
  static void Describe(Engine::Schema<TurnManager>& schema);

  /// Begins the turn after `timeToBegin`, unless it is disabled. Returns `totalEnemy`.
  virtual int StartCountDelayTurn();

  /// Also finds what would hold the level up: no enemies and no time-out, or a trigger without its action.
  void CheckContent() const override;

  int enemyRemain() const { return _enemyRemain; }
  /// Reaching 0 ends a running turn.
  void SetEnemyRemain(int enemies);
  bool IsRunning() const { return isRunning; }
  const std::vector<Engine::Ref<BaseEnemy>>& GetEnemyList() const { return enemyList; }

  // Seconds.
  float timeToBegin = 0;
  /// From the beginning to the time-out; there is none at 0 or below.
  float timeToEnd = -1;
  float timeToNextEnemy = 0.5f;

  int totalEnemy = 0;
  Engine::Event<> endTurnEvent;
  Engine::Event<Engine::Ref<BaseEnemy>> OnInitEnemy;

 protected:
  virtual void BeginTurn();
  virtual void EndTurn();
  /// Gives a freshly spawned enemy its life, path and triggers.
  virtual void InitEnemy(Engine::Ref<BaseEnemy> enemy, const MiniTurn& miniTurn);

  /// Takes the entry's enemy from the pool, as a child of the turn: at the turn's own place, or at the given one.
  Engine::Ref<BaseEnemy> SpawnEnemy(const MiniTurn& miniTurn);
  Engine::Ref<BaseEnemy> SpawnEnemy(const MiniTurn& miniTurn, Engine::Vec2 position, float angle);
  /// For the content check: the entries that the turn spawns from. A turn without any ends only by its time-out.
  virtual std::vector<const MiniTurn*> SpawnEntries() const { return {}; }

  /// Calls `ForceRemove`, once, on an enemy that still flies for this turn.
  void RemoveSurvivor(Engine::Ref<BaseEnemy> enemy) const;

  bool isRunning = false;
  std::vector<Engine::Ref<BaseEnemy>> enemyList;
  Engine::Task checkEndTurnByTime;

 private:
  int _enemyRemain = -1;
  /// Never reset, also by a turn that runs again.
  int enemyIndex = 0;
};

}  // namespace Corvane
