#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class BoxCollider;
class RigidBody;
}  // namespace Engine

/// One strip of the boss warning's banner. Two side by side scroll left without a gap.
class RepeatWarningBoss : public Engine::Component {
 public:
  static void Describe(Engine::Schema<RepeatWarningBoss>& schema);

  Engine::Ref<Engine::BoxCollider> groundCollider;
  /// The strip's width; taken from `groundCollider` when it wakes.
  float groundHorizontalLength = 0;
  /// How far past its width a strip goes before it wraps.
  float saiso = 1.7f;
  Engine::Ref<Engine::RigidBody> rb2d;
  float speed = 0;

 protected:
  void OnWake() override;
  void OnUpdate() override;
};
