#pragma once

#include "Engine/Scene/Component.h"

namespace Corvane {

/// A pooled effect that can ride on a moving body.
class CrvExplosion : public Engine::Component {
 public:
  static void Describe(Engine::Schema<CrvExplosion>& schema);

  void Despawn(float delay);
  void OnAnimationExplosionFinish();

  void OnDespawned() override { target = nullptr; }

  Engine::Ref<Engine::Object> target;
  /// In the target's own space.
  Engine::Vec2 offset{0};

 private:
  void OnUpdate() override;
};

}  // namespace Corvane
