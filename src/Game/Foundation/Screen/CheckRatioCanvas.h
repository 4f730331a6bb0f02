#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class CanvasScaler;
}

/// Makes a canvas keep its width on a tall screen, and its height on any other.
class CheckRatioCanvas : public Engine::Component {
 public:
  static void Describe(Engine::Schema<CheckRatioCanvas>& schema);

  /// For a screen's width over height: 0 to match the width, 1 the height.
  static float MatchFor(float aspect);

  void CheckScalerOnEditor() const;

  Engine::Ref<Engine::CanvasScaler> scaler;

 protected:
  void OnWake() override { CheckScalerOnEditor(); }
};
