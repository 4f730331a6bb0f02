/*
 * Derives random integers, fractions and points from one 64-bit state that Next advances; each
 * extra draw shifts the results of later ones.
 */
#include "Engine/Core/Random.h"

namespace Engine {

// SplitMix64.
uint64_t RandomSource::Next() {
  uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

int RandomSource::Range(int min, int max) {
  if (min == max) return min;
  const int64_t span = int64_t{max} - min;
  // Range(5, 2) has a span of -3, so the offset is 0 to 2 and the result 5, 4 or 3.
  const auto offset = static_cast<int64_t>(Next() % static_cast<uint64_t>(std::abs(span)));
  return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float RandomSource::Range(float min, float max) { return Lerp(min, max, Fraction()); }

float RandomSource::Fraction() {
  constexpr int kMantissaBits = 24;
  return static_cast<float>(Next() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
}

Vec2 RandomSource::InsideUnitCircle() {
  // The square root spreads points evenly over the area; without it they would crowd the centre.
  const float radius = std::sqrt(Fraction());
  return Rotated({radius, 0}, Range(0.0f, 360.0f));
}

void Random::Seed(uint64_t seed) { Source() = RandomSource(seed); }

RandomSource& Random::Source() {
  static RandomSource source;
  return source;
}

}  // namespace Engine
