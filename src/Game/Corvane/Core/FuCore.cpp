/*
 * Small helpers for stepping, angles and index lists. They keep no state of their own, though the
 * shuffle draws from the engine's random numbers.
 */
#include "Game/Corvane/Core/FuCore.h"

#include <numeric>
#include <stdexcept>

#include "Engine/Core/Random.h"

namespace Corvane::FuCore {

float GoTo0(float value, float speed) { return GoToX(0, value, speed); }

float GoToX(float x, float currentValue, float speed) { return Engine::MoveTowards(currentValue, x, std::abs(speed)); }

float LockAt2D(Engine::Vec2 worldPosition, float angleOffset) {
  // The 90 is there because an unturned object's top points up: a direction straight up gives 0
  // with no offset.
  return Engine::AngleOf(worldPosition) - 90 - angleOffset;
}

Engine::Vec2 RotateVector2(Engine::Vec2 v, float degrees) { return Engine::Rotated(v, degrees); }

std::vector<int> RandomElementsArray(int k, int n) {
  // 0 to `n` makes `n + 1` numbers, so with `n` = 4 a `k` of 5 is still allowed.
  if (k < 0 || k > n + 1) throw std::out_of_range("cannot draw that many numbers");
  std::vector<int> numbers(n + 1);
  std::iota(numbers.begin(), numbers.end(), 0);
  for (int swap = 0; swap < n; ++swap) {
    const int first = Engine::Random::Range(0, n);
    const int second = Engine::Random::Range(0, n);
    Swap(numbers[first], numbers[second]);
  }
  // Cutting from the end drops `n` first, so it is in the result only when `k` is `n + 1`.
  numbers.resize(k);
  return numbers;
}

bool th(std::span<const int> a) { return !a.empty() && std::ranges::count(a, a.front()) > 1; }

}  // namespace Corvane::FuCore
