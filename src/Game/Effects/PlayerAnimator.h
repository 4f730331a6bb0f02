#pragma once

#include "Engine/Animation/Animator.h"

/// Names the animator that banks the player's plane. It does nothing with it.
class PlayerAnimator : public Engine::Component {
 public:
  static void Describe(Engine::Schema<PlayerAnimator>& schema);

  Engine::Ref<Engine::Animator> noel;
};
