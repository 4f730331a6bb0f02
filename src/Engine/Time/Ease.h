#pragma once

namespace Engine {

/// How a change is spread over its time. "In" starts slowly, "out" ends slowly, and "back" overshoots.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  /// Holds the start value, and jumps at the very end.
  Step,
};

/// How far along a change is when the share `t` of its time has passed: exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

}  // namespace Engine
