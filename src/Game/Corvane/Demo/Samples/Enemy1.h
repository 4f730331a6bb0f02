#pragma once

#include "Engine/Time/Tweens.h"
#include "Game/Corvane/Core/BaseEnemy.h"

namespace Engine {
class Animator;
}

namespace Corvane::Demo {

/// A sample enemy whose time-out counts as the player's kill.
class Enemy1 : public BaseEnemy {
 public:
  static void Describe(Engine::Schema<Enemy1>& schema);

  void ForceRemove() override;
  void LookDown();
  void DropItem(Engine::Template item);

  /// Restarts its animation as its hold ends, so that a formation beats in time.
  bool syncAnimation = true;

 protected:
  void OnStart() override;
  void OnDisable() override { Engine::Tweens::Kill(Owner()); }
  void RestartAnimator() override;

 private:
  Engine::Ref<Engine::Animator> animator_;
};

/// One of a sample boss's brood, which can call for the next.
class BabyEnemy : public Enemy1 {
 public:
  static void Describe(Engine::Schema<BabyEnemy>& schema);

  /// Starts the free turn "Baby" after `delay`, also if this one has died by then.
  void RestartTurn();

  float delay = 0.5f;
};

}  // namespace Corvane::Demo
