#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class ShotController;
}

/// Switches a gun on when an action says so, and off again for the enemy's next life.
class ControlShoot : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ControlShoot>& schema);

  void Shoot();

  Engine::Ref<Engine::ShotController> gun;

 private:
  void OnDisable() override;
};
