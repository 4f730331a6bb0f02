#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Signal.h"

/// Passes whatever enters its collider on to the calls that content has bound.
class SceneryGate : public Engine::Component {
 public:
  static void Describe(Engine::Schema<SceneryGate>& schema);

  void OnTriggerEnter(Engine::Collider& other) override;

  Engine::Signal<Engine::Ref<Engine::Collider>> entered;
};
