#pragma once

#include <span>
#include <utility>
#include <vector>

#include "Engine/Core/Math.h"

/// The kit's sums. Angles are degrees, counter-clockwise.
namespace Corvane::FuCore {

/// These step by the size of `speed`, whatever its sign, and do not overshoot.
float GoTo0(float value, float speed);
float GoToX(float x, float currentValue, float speed);

/// The angle that turns an object's top along a direction, less the offset.
float LockAt2D(Engine::Vec2 worldPosition, float angleOffset);
Engine::Vec2 RotateVector2(Engine::Vec2 v, float degrees);

template <class T>
void Swap(T& lhs, T& rhs) {
  std::swap(lhs, rhs);
}

/// The first `k` of the numbers 0 to `n`, shuffled; `n` itself stays last. Throws when there are not that many.
std::vector<int> RandomElementsArray(int k, int n);
/// Whether the first element occurs again.
bool th(std::span<const int> a);

}  // namespace Corvane::FuCore
