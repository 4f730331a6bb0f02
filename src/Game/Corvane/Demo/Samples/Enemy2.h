#pragma once

#include "Engine/Time/Tweens.h"
#include "Game/Corvane/Core/BaseEnemy.h"

namespace Corvane::Demo {

/// A sample enemy that leaves its path to fly in a circle.
class Enemy2 : public BaseEnemy {
 public:
  static void Describe(Engine::Schema<Enemy2>& schema);

  /// Circles until it dies or its time is up: to the left when its first property is negative, else to the right.
  void MoveCircle();
  /// Flies off at right angles to `dir`.
  void GoAway();

  Engine::Vec2 dir{0};

 protected:
  void OnDisable() override { Engine::Tweens::Kill(Owner()); }

 private:
  Engine::Routine Circle();
};

}  // namespace Corvane::Demo
