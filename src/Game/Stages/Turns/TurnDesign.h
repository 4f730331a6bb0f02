#pragma once

#include "Game/Corvane/Core/TurnManager.h"
#include "Game/Stages/Turns/MiniTurnEx.h"

/// What the levels' turns share: they send an enemy at each tick, with its HP scaled to the difficulty. A design uses
/// its entries up, so it runs once in a scene.
class TurnDesign : public Corvane::TurnManager {
 public:
  /// The HP multiplier, read when the turn starts; without one (-1), each entry's `hpTurn` applies.
  float hpPower = 0;

 protected:
  void OnStart() override;
  void BeginTurn() override;

  /// Gives an empty entry one enemy, and counts them all.
  virtual int CountEnemies() = 0;
  virtual void Tick() = 0;

  void SetUp(Engine::Ref<Corvane::BaseEnemy> enemy, const Corvane::MiniTurn& entry, const ParamTurnEx1& param);

  /// The entry that the next enemy comes from.
  size_t entry_ = 0;
};
