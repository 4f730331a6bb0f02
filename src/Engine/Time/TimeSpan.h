/*
 * Wraps one signed 64-bit count of ticks, so sums, differences and comparisons are plain integer
 * work. Floating point comes in only through `FromSeconds` and the `Total` readers.
 */
#pragma once

#include <cmath>
#include <compare>
#include <cstdint>

namespace Engine {

/// A length of wall-clock time, positive or negative, counted in ticks of 100 ns.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;

  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
  // Rounds to the nearest tick, so a product that falls just short of a whole tick does not lose
  // it.
  static TimeSpan FromSeconds(double seconds) { return TimeSpan(std::llround(seconds * kTicksPerSecond)); }
  // The constant is 64 bits wide, so the product is too, and a large count does not overflow an
  // `int`.
  static constexpr TimeSpan FromMinutes(int minutes) { return TimeSpan(minutes * kTicksPerMinute); }
  static constexpr TimeSpan FromHours(int hours) { return TimeSpan(hours * kTicksPerHour); }
  static constexpr TimeSpan FromDays(int days) { return TimeSpan(days * kTicksPerDay); }

  constexpr int64_t Ticks() const { return ticks_; }

  // The parts of "days hh:mm:ss". Each has the sign of the whole.
  constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  // Division cuts toward zero and the remainder keeps the sign: -90 minutes reads as -1 hour and
  // -30 minutes.
  constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }

  constexpr double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
  /// The total seconds without their fraction, held to the range of an `int` (68 years either way).
  constexpr int WholeSeconds() const {
    // Held to the range while still 64 bits wide, because narrowing first would lose the high
    // bits.
    const int64_t seconds = ticks_ / kTicksPerSecond;
    return static_cast<int>(seconds > INT32_MAX ? INT32_MAX : seconds < INT32_MIN ? INT32_MIN : seconds);
  }

  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  // Compares the ticks, and brings `==` with it.
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  // Private and explicit, so a bare number becomes a span only through a factory that names its
  // unit.
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}

  int64_t ticks_ = 0;
};

}  // namespace Engine
