#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class LaserLine;
}

/// Pulses one of the plane's beams, and keeps it off while the weapon is locked.
class LineRendererLaser : public Engine::Component {
 public:
  static void Describe(Engine::Schema<LineRendererLaser>& schema);

  Engine::Ref<Engine::LaserLine> line;
  /// Seconds from one pulse to the next.
  float timeOff = 0.5f;

 protected:
  void OnStart() override;

 private:
  void Off();
  Engine::Routine OnAfterGap();
};
