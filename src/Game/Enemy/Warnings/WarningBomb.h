#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Animator;
}

/// The marker of a coming bomb. It creeps after the player along the top of the picture, for a little over 5 seconds.
class WarningBomb : public Engine::Component {
 public:
  static void Describe(Engine::Schema<WarningBomb>& schema);

  Engine::Ref<Engine::Animator> anim;
  float speed = 1;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  Engine::Routine Warn();

  Engine::Vec2 followXonly{0};
};
