#pragma once

#include "Engine/Scene/Component.h"

/// An island that drifts by once, and hides when it reaches the dead zone.
class IsLand : public Engine::Component {
 public:
  static void Describe(Engine::Schema<IsLand>& schema);

  void OnTriggerEnter(Engine::Collider& other) override;

  float speed = 0.3f;

 private:
  void OnUpdate() override;
};
