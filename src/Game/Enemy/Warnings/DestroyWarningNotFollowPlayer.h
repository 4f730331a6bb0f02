#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Animator;
}

/// A marker that stays where it is put, for three seconds.
class DestroyWarningNotFollowPlayer : public Engine::Component {
 public:
  static void Describe(Engine::Schema<DestroyWarningNotFollowPlayer>& schema);

  Engine::Ref<Engine::Animator> anim;

 private:
  void OnEnable() override;
};
