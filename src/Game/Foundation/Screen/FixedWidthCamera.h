#pragma once

#include "Engine/Scene/Component.h"

/// Makes the main camera show the full width of the battlefield on a narrow screen.
class FixedWidthCamera : public Engine::Component {
 public:
  /// The orthographic size for a screen's width over height, for a camera that has `size` now.
  static float SizeFor(float aspect, float size);

  void FixCamera() const;

 protected:
  void OnWake() override { FixCamera(); }
};
