#pragma once

#include "Engine/Scene/Component.h"

/// Sets the pace of a stage's decorations, and switches them on and off as they pass its gates.
class DecorationManager : public Engine::Component {
 public:
  static void Describe(Engine::Schema<DecorationManager>& schema);

  // Both ignore a collider that is not a decoration's.
  void ActiveDecoration(Engine::Ref<Engine::Collider> collider);
  void DeactiveDecoration(Engine::Ref<Engine::Collider> collider);

  float speed = 10;

 protected:
  void OnWake() override;
};
