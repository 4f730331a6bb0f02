#pragma once

#include "Game/Enemy/BaseEnemyTarnel.h"

class BattleShip;
namespace Engine {
class ShotController;
}

/// A turret that rides on a battleship, and tells the body when it dies.
class GunShip : public BaseEnemyTarnel {
 public:
  static void Describe(Engine::Schema<GunShip>& schema);

  using BaseEnemy::Die;
  void Restart() override;
  void Die(Corvane::EnemyKilledBy type) override;

  void DieGunShip();
  /// Drops one or two coins. The gold service chooses the coin, so the argument is ignored.
  void DropStar(Engine::Template coin);

  // The turn that spawns it sets these. The offset is in the body's own space.
  Engine::Ref<BattleShip> battleshipBody;
  Engine::Vec2 offsetToBody{0};
  bool LookAtPlayer = true;
  Engine::Template chayTemplate;
  float turn = 2.5f;
  /// Degrees, at each restart.
  int goc = 0;
  Engine::Ref<Engine::ShotController> _shotCtrl;
  Engine::Ref<Engine::Object> thisTrans;
  /// A submarine's turret holds its fire until the boat surfaces.
  bool isPartTauNgam = false;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Aim();
};
