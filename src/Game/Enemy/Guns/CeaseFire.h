#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class ShotController;
}

/// Stops a gun that has left the picture or sunk to its bottom, so that nothing shoots the player in the back.
class CeaseFire : public Engine::Component {
 public:
  static void Describe(Engine::Schema<CeaseFire>& schema);

  Engine::Ref<Engine::ShotController> gun;

 private:
  void OnUpdate() override;
};
