#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine {
class Animator;
}

/// Restarts its blinking images together, so that they blink in step.
class BlinkImageUIManager : public Engine::Component {
 public:
  static inline Engine::Ref<BlinkImageUIManager> instance;

  static void Describe(Engine::Schema<BlinkImageUIManager>& schema);

  void StartBlink();

  std::vector<Engine::Ref<Engine::Animator>> listImageBlink;

 protected:
  void OnWake() override;
  void OnDestroy() override;
};
