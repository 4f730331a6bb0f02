#pragma once

#include "Game/Corvane/Core/BaseEnemy.h"

namespace Engine {
class ShotController;
}

namespace Corvane::Demo {

class Battleship;

/// A sample gun that rides on a body, and reports its death to it.
class GunTurret : public BaseEnemy {
 public:
  static void Describe(Engine::Schema<GunTurret>& schema);

  void Restart() override;
  using BaseEnemy::Die;
  void Die(EnemyKilledBy type) override;
  void ForceRemove() override;

  Engine::Ref<Battleship> battleshipBody;
  /// In the body's own space.
  Engine::Vec2 offsetToBody{0};
  bool IsRunning = false;
  bool startShotOnRestart = true;
  bool LookAtPlayer = true;
  Engine::Ref<Engine::ShotController> _shotCtrl;

 private:
  void OnUpdate() override;
  void ExplodeOnBody() const;
};

/// A hatch on a sample body: it never shoots, but launches the free turn "FreeTurn1".
class BattleshipSpawnPoint : public GunTurret {
 public:
  static void Describe(Engine::Schema<BattleshipSpawnPoint>& schema);

  void Restart() override;
  /// Launches at once, and then every ten seconds.
  void StartSpawnEnemy();
};

}  // namespace Corvane::Demo
