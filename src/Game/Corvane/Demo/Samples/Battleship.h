#pragma once

#include <vector>

#include "Game/Corvane/Core/BaseEnemy.h"

namespace Corvane::Demo {

class GunTurret;

/// A sample body that carries guns. Shots cannot sink it; only the loss of its guns can.
class Battleship : public BaseEnemy {
 public:
  static void Describe(Engine::Schema<Battleship>& schema);

  void Restart() override;
  void ForceRemove() override;
  /// Called by a gun that has just left `allGun`.
  virtual void OnGunDie();

  std::vector<Engine::Ref<GunTurret>> allGun;
  bool DieWhenAllGunDie = false;
  float DieDelay = 2;  // seconds
};

}  // namespace Corvane::Demo
