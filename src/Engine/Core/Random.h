#pragma once

#include <cstdint>

#include "Engine/Core/Math.h"

namespace Engine {

/// A sequence of random numbers that is the same for a seed on every machine. Whatever only decorates the picture
/// keeps one of its own, so that drawing never changes how the game plays out.
class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 0) : state_(seed) {}

  uint64_t Next();
  /// From `min` up to but not including `max`; `min` when they are equal. With `max` below `min` it counts down.
  int Range(int min, int max);
  float Range(float min, float max);
  /// From 0 up to but not including 1.
  float Fraction();
  Vec2 InsideUnitCircle();

 private:
  uint64_t state_;
};

/// The one source that the game's rules draw from.
namespace Random {

void Seed(uint64_t seed);
RandomSource& Source();

inline int Range(int min, int max) { return Source().Range(min, max); }
inline float Range(float min, float max) { return Source().Range(min, max); }
inline float Fraction() { return Source().Fraction(); }
inline Vec2 InsideUnitCircle() { return Source().InsideUnitCircle(); }

}  // namespace Random
}  // namespace Engine
