/*
 * Steps, angles and affine maps for 2D work, with guards where a length or determinant would
 * otherwise be a zero divisor.
 */
#include "Engine/Core/Math.h"

namespace Engine {

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
  // Landing on the target itself avoids overshooting it and jittering around it.
  return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

// From 350 to 10 the difference is -340, whose remainder is 20.
float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

float AngleOf(Vec2 direction) { return std::atan2(direction.y, direction.x) / kRadiansPerDegree; }

Vec2 Rotated(Vec2 vector, float angle) {
  const float cos = std::cos(angle * kRadiansPerDegree);
  const float sin = std::sin(angle * kRadiansPerDegree);
  return {vector.x * cos - vector.y * sin, vector.x * sin + vector.y * cos};
}

Vec2 Normalized(Vec2 vector) {
  constexpr float kShortest = 1e-6f;
  const float length = glm::length(vector);
  return length > kShortest ? vector / length : Vec2(0);
}

int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }

Affine Affine::Inverse() const {
  const float determinant = x.x * y.y - y.x * x.y;
  if (determinant == 0) return {Vec2(0), Vec2(0), Vec2(0)};
  Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
  // Needs the inverted axes first: undoing a scale of 2 with origin (4, 0) gives origin (-2, 0).
  inverse.origin = -inverse.Vector(origin);
  return inverse;
}

}  // namespace Engine
