#pragma once

#include <vector>

#include "Game/Corvane/Core/TurnManager.h"
#include "Game/Corvane/Demo/MiniTurnEx1.h"
#include "Game/Corvane/Demo/PlacedEntries.h"

// The kit's samples of how to write a turn. The first three use their entries up, and so run once.
namespace Corvane::Demo {

/// Spawns its entries' enemies one after another, at the turn.
class TurnManagerEx1 : public TurnManager {
 public:
  static void Describe(Engine::Schema<TurnManagerEx1>& schema);

  std::vector<MiniTurnEx1> listMiniTurn;

 protected:
  std::vector<const MiniTurn*> SpawnEntries() const override { return EntriesOf(listMiniTurn); }
  void OnStart() override { totalEnemy = MiniTurnEx1::CountEnemies(listMiniTurn); }
  void BeginTurn() override;
};

/// Spawns them at their offsets from the turn.
class TurnManagerEx2 : public TurnManager {
 public:
  static void Describe(Engine::Schema<TurnManagerEx2>& schema);

  std::vector<MiniTurnEx2> listMiniTurn;

 protected:
  std::vector<const MiniTurn*> SpawnEntries() const override { return EntriesOf(listMiniTurn); }
  void OnStart() override { totalEnemy = CountPlaces(listMiniTurn); }
  void BeginTurn() override;
};

/// Gives each enemy no path and no triggers, only its end position as its two properties.
class TurnManagerEx3 : public TurnManager {
 public:
  static void Describe(Engine::Schema<TurnManagerEx3>& schema);

  std::vector<MiniTurnEx3> listMiniTurn;

 protected:
  std::vector<const MiniTurn*> SpawnEntries() const override { return EntriesOf(listMiniTurn); }
  void OnStart() override { totalEnemy = CountPlaces(listMiniTurn); }
  void BeginTurn() override;

 private:
  void SpawnNext();

  int spawned_ = 0;
};

/// Spawns a `Battleship` and its `GunTurret`s at once. The body counts as one of the turn's enemies.
class BattleshipAsTurn : public TurnManager {
 public:
  static void Describe(Engine::Schema<BattleshipAsTurn>& schema);

  MiniTurn battleshipBody;
  std::vector<MiniTurnEx2> listGunTurret;

 protected:
  std::vector<const MiniTurn*> SpawnEntries() const override;
  void OnStart() override { totalEnemy = listGunTurret.empty() ? 0 : CountPlaces(listGunTurret) + 1; }
  void BeginTurn() override;
};

}  // namespace Corvane::Demo
