/*
 * Fills turns with enemies in four ways. The first three hand a spawn step to a timer for
 * `totalEnemy` runs, and each run takes one enemy from the list, so OnStart has to count them
 * before the list is used up. The last spawns a body and all its guns in one go.
 */
#include "Game/Corvane/Demo/Samples/SampleTurns.h"

#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/Fu.h"
#include "Game/Corvane/Demo/Samples/Battleship.h"
#include "Game/Corvane/Demo/Samples/GunTurret.h"

namespace Corvane::Demo {

REGISTER_COMPONENT(TurnManagerEx1);

void TurnManagerEx1::Describe(Engine::Schema<TurnManagerEx1>& schema) {
  schema.Extends<TurnManager>();
  schema.Field("listMiniTurn", &TurnManagerEx1::listMiniTurn).Required();
}

void TurnManagerEx1::BeginTurn() {
  const auto spawn = [this] {
    const MiniTurnEx1& entry = MiniTurnEx1::TakeNext(listMiniTurn);
    InitEnemy(SpawnEnemy(entry), entry);
  };
  Fu::DoActionEveryTime(timeToNextEnemy, totalEnemy, spawn, *this, true);
  TurnManager::BeginTurn();
}

REGISTER_COMPONENT(TurnManagerEx2);

void TurnManagerEx2::Describe(Engine::Schema<TurnManagerEx2>& schema) {
  schema.Extends<TurnManager>();
  schema.Field("listMiniTurn", &TurnManagerEx2::listMiniTurn).Required();
}

void TurnManagerEx2::BeginTurn() {
  const auto spawn = [this] {
    const auto [entry, offset] = TakePlace(listMiniTurn);
    // The offset is added to the turn's own position: a turn at (3, 5) and an offset of (1, -2)
    // put the enemy at (4, 3).
    InitEnemy(SpawnEnemy(entry, Owner().Position() + offset, Owner().Angle()), entry);
  };
  Fu::DoActionEveryTime(timeToNextEnemy, totalEnemy, spawn, *this, true);
  TurnManager::BeginTurn();
}

REGISTER_COMPONENT(TurnManagerEx3);

void TurnManagerEx3::Describe(Engine::Schema<TurnManagerEx3>& schema) {
  schema.Extends<TurnManager>();
  schema.Field("listMiniTurn", &TurnManagerEx3::listMiniTurn).Required();
}

void TurnManagerEx3::BeginTurn() {
  spawned_ = 0;
  const auto spawn = [this] { SpawnNext(); };
  Fu::DoActionEveryTime(timeToNextEnemy, totalEnemy, spawn, *this, true);
  TurnManager::BeginTurn();
}

void TurnManagerEx3::SpawnNext() {
  const auto [entry, end] = TakePlace(listMiniTurn);
  const auto enemy = SpawnEnemy(entry);
  // InitEnemy is not used here, so its place is taken by these steps. The properties go in before
  // Restart, which may read them, as GunDemo1's does.
  enemy->properties = {end.x, end.y};
  enemy->Restart();
  enemy->index = spawned_++;
  enemyList.push_back(enemy);
}

REGISTER_COMPONENT(BattleshipAsTurn);

void BattleshipAsTurn::Describe(Engine::Schema<BattleshipAsTurn>& schema) {
  schema.Extends<TurnManager>();
  schema.Field("battleshipBody", &BattleshipAsTurn::battleshipBody);
  schema.Field("listGunTurret", &BattleshipAsTurn::listGunTurret);
}

void BattleshipAsTurn::BeginTurn() {
  const auto body = SpawnEnemy(battleshipBody).As<Battleship>();
  InitEnemy(body, battleshipBody);
  for (const MiniTurnEx2& entry : listGunTurret) {
    for (const Engine::Vec2 offset : entry.startPosition) {
      const auto gun = SpawnEnemy(entry).As<GunTurret>();
      // Both are set before InitEnemy, since the gun's Restart enters it in its body's list and
      // OnUpdate places it by the offset.
      gun->battleshipBody = body;
      gun->offsetToBody = offset;
      InitEnemy(gun, entry);
    }
  }
  TurnManager::BeginTurn();
}

std::vector<const MiniTurn*> BattleshipAsTurn::SpawnEntries() const {
  // Matches OnStart, which counts 0 without guns. With guns at 2 and 3 offsets it counts 5 + 1 =
  // 6, the body included.
  if (listGunTurret.empty()) return {};
  std::vector<const MiniTurn*> entries = EntriesOf(listGunTurret);
  entries.push_back(&battleshipBody);
  return entries;
}

}  // namespace Corvane::Demo
