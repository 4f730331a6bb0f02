#pragma once

#include <vector>

#include "Game/Corvane/Core/TurnManager.h"
#include "Game/Corvane/Demo/PlacedEntries.h"

class BattleShip;

namespace Corvane::Demo {

struct ParamTurnEx {
  static void Describe(Engine::Schema<ParamTurnEx>& schema);

  /// A turret's health outside the campaign, where no multiplier applies.
  int HpTurn = 200;
};

/// Turrets of one kind, and their offsets on the body.
struct MiniTurnEx : MiniTurnEx2 {
  static void Describe(Engine::Schema<MiniTurnEx>& schema);

  ParamTurnEx ParamEx;
};

/// A battleship with its turrets. The body is not counted, so the turn ends with the last turret.
class TurnManagerBattleShip : public TurnManager {
 public:
  static void Describe(Engine::Schema<TurnManagerBattleShip>& schema);

  void CheckContent() const override;

  MiniTurn battleshipBody;
  float speedBattleShip = 0.8f;
  std::vector<MiniTurnEx> listGunTurret;

 protected:
  /// The turrets alone: without one, the turn would never end.
  std::vector<const MiniTurn*> SpawnEntries() const override;
  void OnStart() override;
  void BeginTurn() override;

 private:
  void MountTurret(const MiniTurnEx& entry, Engine::Ref<BattleShip> body, Engine::Vec2 offset);

  /// Negative when no multiplier applies.
  float hpPower = 0;
};

}  // namespace Corvane::Demo
