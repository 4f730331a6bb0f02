#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Text;
}

/// Lifts the limits on the frame rate, and shows the frame time in the top left corner.
class FPSDisplay : public Engine::Component {
 public:
  /// The smoothed frame time, in seconds.
  float deltaTime = 0;

 protected:
  void OnWake() override;

 private:
  void OnUpdate() override;

  Engine::Ref<Engine::Text> label_;
};
