#pragma once

#include "Engine/Time/Tweens.h"
#include "Game/Corvane/Demo/Samples/Battleship.h"

namespace Corvane::Demo {

/// A sample boss that patrols or roams, calls its brood, and uncovers hidden guns as it loses others.
class BossDemo1 : public Battleship {
 public:
  static void Describe(Engine::Schema<BossDemo1>& schema);

  // Both leave the path for good, and keep within `radius`.
  void MovePatrol();
  void MoveRandom();
  void SpawnBabyEnemy();
  void OnGunDie() override;

  float speed = 2;
  float radius = 4;
  /// The middle of its roaming.
  Engine::Vec2 stopPathPosition{0};

 protected:
  void OnDisable() override { Engine::Tweens::Kill(Owner()); }

 private:
  Engine::Routine Roam();
};

}  // namespace Corvane::Demo
