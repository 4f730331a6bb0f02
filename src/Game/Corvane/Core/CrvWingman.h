#pragma once

#include "Engine/Scene/Component.h"

namespace Corvane {

/// Trails the plane.
class CrvWingman : public Engine::Component {
 public:
  static void Describe(Engine::Schema<CrvWingman>& schema);

  /// The share of the gap that it closes in a frame is this times the frame's duration.
  float wingmanSpeed = 20;

 private:
  void OnUpdate() override;
};

}  // namespace Corvane
