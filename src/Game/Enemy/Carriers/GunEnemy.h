#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Animator;
}

/// Brings a gun out with its animation a while after the enemy appears.
class GunEnemy : public Engine::Component {
 public:
  static void Describe(Engine::Schema<GunEnemy>& schema);

  float timeDelay = 0;  // seconds
  Engine::Ref<Engine::Animator> anim;

 protected:
  void OnStart() override;

 private:
  Engine::Routine ShowGun();
};
