#pragma once

#include "Engine/Scene/Component.h"

namespace Corvane {
class BaseEnemy;
}
namespace Engine {
class Visual;
}

/// Lights the sprite on its object for an instant whenever an enemy loses HP, whatever has hurt it.
class HitFlash : public Engine::Component {
 public:
  static void Describe(Engine::Schema<HitFlash>& schema);

  Engine::Ref<Corvane::BaseEnemy> enemy;

 private:
  void OnEnable() override;
  void OnLateUpdate() override;
  void SetGlow(float glow);

  Engine::Ref<Engine::Visual> sprite_;
  int lastHP_ = 0;
};
