#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

namespace Corvane {
class BaseEnemy;
}

/// Paces back and forth, and turns at every marker tagged "CheckRayCang".
class MoveLeftRight : public Engine::Component {
 public:
  static void Describe(Engine::Schema<MoveLeftRight>& schema);

  void Explosion();
  void OnTriggerEnter(Engine::Collider& other) override;

  Engine::Ref<Corvane::BaseEnemy> baseEnemy;
  float speed = 1;
  Engine::Template explosion;
  /// Sideways, true goes right; up and down, true goes down. The name is older than the rule.
  bool isLeft = false;
  bool isMoveHorizontal = true;
  Engine::Ref<Engine::Object> pointExplosion;

 protected:
  void OnUpdate() override;
};
