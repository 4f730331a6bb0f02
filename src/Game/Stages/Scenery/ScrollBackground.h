#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class RigidBody;
class SpriteRenderer;
}  // namespace Engine

/// One of two like tiles that leapfrog down the screen. The one that does not stand at height 0 starts above the other.
class ScrollBackground : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ScrollBackground>& schema);

  float speed = 0.5f;
  Engine::Ref<Engine::SpriteRenderer> backgroundRenderer;
  bool allowScroll = true;

 protected:
  void OnWake() override;
  void OnStart() override { _cachedV2Speed = {0, -speed}; }

 private:
  void OnUpdate() override;

  Engine::Ref<Engine::RigidBody> rb2d;
  Engine::Ref<Engine::Object> _thisTrans;
  float maxHeight = 0;
  Engine::Vec2 _cachedV2Speed{0};
};
