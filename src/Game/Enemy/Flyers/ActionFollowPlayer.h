#pragma once

#include "Engine/Scene/Component.h"

class DragonFly;
namespace Engine {
class RigidBody;
}

/// Lets a `DragonFly` leave its path and home on the player, right side first.
class ActionFollowPlayer : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ActionFollowPlayer>& schema);

  void EnemyFollowPlayer();

  Engine::Ref<DragonFly> dragonFly;
  Engine::Ref<Engine::RigidBody> rb;
  float speed = 5;
  float rotatingSpeed = 200;

 private:
  Engine::Vec2 point2Target{0};
  float value = 0;
};
