/*
 * Turns a share of time into a share of change. Only the "in" curves are written out; `Out` and
 * `InOut` derive the others by mirroring, and `Eased` picks one.
 */
#include "Engine/Time/Ease.h"

#include "Engine/Core/Math.h"

namespace Engine {
namespace {

// Overshoots by a tenth.
constexpr float kOvershoot = 1.70158f;

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
// Gives about 0.001 at 0, so the exact start value depends on `Eased` answering for the ends
// first.
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Back(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }

// Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// Both halves run at double speed and half height: Quad at 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0 || t >= 1) return Clamp01(t);
  // clang-format off
  switch (ease) {
    case Ease::Linear:     return t;
    case Ease::InSine:     return Sine(t);
    case Ease::OutSine:    return Out(Sine, t);
    case Ease::InOutSine:  return InOut(Sine, t);
    case Ease::InQuad:     return Quad(t);
    case Ease::OutQuad:    return Out(Quad, t);
    case Ease::InOutQuad:  return InOut(Quad, t);
    case Ease::InCubic:    return Cubic(t);
    case Ease::OutCubic:   return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InExpo:     return Expo(t);
    case Ease::OutExpo:    return Out(Expo, t);
    case Ease::InOutExpo:  return InOut(Expo, t);
    case Ease::InBack:     return Back(t);
    case Ease::OutBack:    return Out(Back, t);
    case Ease::InOutBack:  return InOut(Back, t);
    case Ease::Step:       return 0;
  }
  // clang-format on
  return t;
}

}  // namespace Engine
