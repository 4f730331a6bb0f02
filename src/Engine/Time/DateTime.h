#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Engine/Time/TimeSpan.h"

namespace Engine {

class Value;

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// What a calendar and a clock read, from year 1 to year 9999; sums stop at those ends. Comparing and subtracting go by
/// the reading alone, whether it is local or UTC. `Clock::Now()` gives the present one.
class DateTime {
 public:
  enum class Kind { Local, Utc };

  /// The zero date: year 1, January 1, 00:00:00.
  constexpr DateTime() = default;
  /// A local reading.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  /// The UTC reading that long after 1970-01-01 00:00:00.
  static DateTime FromUnixMilliseconds(int64_t milliseconds);
  /// Counts by the reading: a local one is not converted first.
  int64_t UnixMilliseconds() const;

  /// Reads any of the three forms below. An offset converts the reading to the local zone, and "Z" makes it UTC.
  static std::optional<DateTime> Parse(std::string_view text);
  /// The offset that a text in the round-trip form ends with.
  static std::optional<TimeSpan> ParseOffset(std::string_view text);
  /// "2024-05-01T13:04:05.0000000+02:00", with "Z" for a UTC reading.
  std::string ToRoundTrip() const;
  /// "2024/05/01 13:04:05"
  std::string ToPlainText() const;
  /// "2024/05/01"
  std::string ToDateText() const;

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  Weekday DayOfWeek() const;
  TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks_ % TimeSpan::kTicksPerDay); }
  /// The midnight that began this day.
  DateTime Date() const { return *this - TimeOfDay(); }

  Kind GetKind() const { return kind_; }
  /// The same reading, taken to be of another kind.
  DateTime As(Kind kind) const;
  DateTime ToLocal() const;
  DateTime ToUtc() const;

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddDays(int days) const { return *this + TimeSpan::FromDays(days); }
  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks_ - other.ticks_); }
  bool operator==(DateTime other) const { return ticks_ == other.ticks_; }
  std::strong_ordering operator<=>(DateTime other) const { return ticks_ <=> other.ticks_; }

  // As a field or a saved value it is the round-trip text.
  static DateTime FromValue(const Value& from);
  Value ToValue() const;

 private:
  int64_t ticks_ = 0;
  Kind kind_ = Kind::Local;
};

}  // namespace Engine
