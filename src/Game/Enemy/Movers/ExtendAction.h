#pragma once

#include "Engine/Scene/Component.h"

namespace Corvane {
class BaseEnemy;
}
namespace Engine {
class RigidBody;
class ShotController;
}  // namespace Engine

/// Actions that any enemy can be given: leave the path and home on the player, and open fire.
class ExtendAction : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ExtendAction>& schema);

  void EnemyFollowPlayer();
  void StartShooting();

  float rotatingSpeed = 300;
  float speed = 5;
  Engine::Vec2 point2Target1{0};
  float value1 = 0;
  Engine::Ref<Engine::ShotController> shotController;
  bool isLoopShooting = true;

 protected:
  void OnWake() override;
  void OnStart() override;

 private:
  Engine::Ref<Corvane::BaseEnemy> _base;
  Engine::Ref<Engine::RigidBody> _rb;
};
