/*
 * Keeps a reading as ticks since the start of year 1, and turns it into calendar parts and text
 * and back. `Parse` and `ParseOffset` both rely on `Scan`, whose `Scanner` remembers a failure, so
 * the steps in between need no checks of their own. Conversions between local and UTC ask `Clock`
 * for the offset. Adding or subtracting a span goes through `operator+`, which holds the result
 * within the supported years.
 */
#include "Engine/Time/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include <fmt/format.h>

#include "Engine/Core/Value.h"
#include "Engine/Time/Clock.h"

namespace Engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr int kFractionDigits = 7;

constexpr int64_t TicksAtStartOf(chrono::year_month_day day) {
  return (chrono::sys_days(day) - kFirstDay).count() * TimeSpan::kTicksPerDay;
}

constexpr int64_t kUnixEpoch = TicksAtStartOf(chrono::year(1970) / 1 / 1);
constexpr int64_t kLastTick = TicksAtStartOf(chrono::year(10000) / 1 / 1) - 1;

// The division rounds down to midnight only for ticks of zero or more, a range that `operator+`
// preserves.
chrono::sys_days DayOf(int64_t ticks) { return kFirstDay + chrono::days(ticks / TimeSpan::kTicksPerDay); }

/// Takes a text apart from the front. Once something expected is missing, it has failed for good.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest_(text) {}

  bool Skip(std::string_view anyOf) {
    if (rest_.empty() || anyOf.find(rest_.front()) == anyOf.npos) return false;
    rest_.remove_prefix(1);
    return true;
  }

  // Takes exactly that many digits. A number above `highest` is still returned, and only
  // `ReadEverything` reports the failure.
  int Number(int digits, int highest) {
    int number = 0;
    for (int i = 0; i < digits; ++i) number = number * 10 + Digit();
    failed_ |= number > highest;
    return number;
  }

  int TwoDigitsAfter(std::string_view separators, int highest) {
    failed_ |= !Skip(separators);
    return Number(2, highest);
  }

  // Needs at least one digit and fills missing places with zeros: "5" becomes 5000000 ticks, half
  // a second. An eighth digit stays unread, which makes the whole scan fail.
  TimeSpan Fraction() {
    int64_t ticks = Digit();
    for (int i = 1; i < kFractionDigits; ++i) ticks = ticks * 10 + (AtDigit() ? Digit() : 0);
    return TimeSpan::FromTicks(ticks);
  }

  // A missing sign means no offset and is not a failure. After a sign, hours, colon and minutes
  // are all required: "-03:30" gives minus 210 minutes.
  std::optional<TimeSpan> Offset() {
    const bool behind = Skip("-");
    if (!behind && !Skip("+")) return std::nullopt;
    // Read in a statement of its own, because C++ does not fix the order in which the operands of
    // a sum are evaluated, and the minutes come second in the text.
    const int hours = Number(2, 23);
    const TimeSpan offset = TimeSpan::FromMinutes(hours * 60 + TwoDigitsAfter(":", 59));
    return behind ? -offset : offset;
  }

  bool ReadEverything() const { return !failed_ && rest_.empty(); }

 private:
  bool AtDigit() const { return !rest_.empty() && rest_.front() >= '0' && rest_.front() <= '9'; }

  int Digit() {
    failed_ |= !AtDigit();
    if (failed_) return 0;
    const int digit = rest_.front() - '0';
    rest_.remove_prefix(1);
    return digit;
  }

  std::string_view rest_;
  bool failed_ = false;
};

struct Spelled {
  DateTime reading;
  std::optional<TimeSpan> offset;
};

std::optional<Spelled> Scan(std::string_view text) {
  Scanner scanner(text);
  const int year = scanner.Number(4, 9999);
  const int month = scanner.TwoDigitsAfter("-/", 12);
  const int day = scanner.TwoDigitsAfter("-/", 31);
  // The limits above let 2023-02-30 through; the calendar check stops it here. It also catches
  // missing digits, which read as 0, before a `DateTime` is made from them.
  if (year == 0 || !(chrono::year(year) / month / day).ok()) return std::nullopt;

  Spelled spelled{DateTime(year, month, day)};
  if (scanner.Skip("T ")) {
    const int hour = scanner.Number(2, 23);
    const int minute = scanner.TwoDigitsAfter(":", 59);
    spelled.reading = DateTime(year, month, day, hour, minute, scanner.TwoDigitsAfter(":", 59));
    if (scanner.Skip(".")) spelled.reading = spelled.reading + scanner.Fraction();
    if (scanner.Skip("Z")) {
      spelled.reading = spelled.reading.As(DateTime::Kind::Utc);
    } else {
      spelled.offset = scanner.Offset();
    }
  }
  return scanner.ReadEverything() ? std::optional(spelled) : std::nullopt;
}

// The zone is asked by instant, and finding the instant takes the offset: a first guess settles it.
TimeSpan OffsetOfLocal(DateTime local) { return Clock::OffsetAt(local - Clock::OffsetAt(local)); }

}  // namespace

// The parts are not checked here, so callers pass a valid date and time, as `Scan` does.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : ticks_(TicksAtStartOf(chrono::year(year) / month / day) + hour * TimeSpan::kTicksPerHour +
             minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond) {}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
  constexpr int64_t kWidest = kLastTick / TimeSpan::kTicksPerMillisecond;
  // Clamping before the multiplication keeps huge inputs from overflowing. The addition below then
  // trims the result to the first or last year.
  const int64_t sinceEpoch = std::clamp(milliseconds, -kWidest, kWidest) * TimeSpan::kTicksPerMillisecond;
  return DateTime().As(Kind::Utc) + TimeSpan::FromTicks(kUnixEpoch + sinceEpoch);
}

// Rounds toward zero, so a reading less than a millisecond before 1970 also gives 0.
int64_t DateTime::UnixMilliseconds() const { return (ticks_ - kUnixEpoch) / TimeSpan::kTicksPerMillisecond; }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  const std::optional<Spelled> spelled = Scan(text);
  if (!spelled) return std::nullopt;
  // The zero date stands for "never" in any zone.
  if (!spelled->offset || spelled->reading == DateTime()) return spelled->reading;
  // "2024-05-01T13:04:05+02:00" becomes 11:04:05 UTC, then 14:04:05 where the local zone is three
  // hours ahead. The offset from the text is not kept.
  return (spelled->reading - *spelled->offset).As(Kind::Utc).ToLocal();
}

std::optional<TimeSpan> DateTime::ParseOffset(std::string_view text) {
  const std::optional<Spelled> spelled = Scan(text);
  if (!spelled) return std::nullopt;
  // "Z" counts as an offset of zero, while a valid text without a zone gives nothing, just like an
  // unreadable one.
  return spelled->reading.kind_ == Kind::Utc ? TimeSpan() : spelled->offset;
}

std::string DateTime::ToRoundTrip() const {
  const std::string reading = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", Year(), Month(), Day(), Hour(),
                                          Minute(), Second(), ticks_ % TimeSpan::kTicksPerSecond);
  if (kind_ == Kind::Utc) return reading + "Z";
  const TimeSpan offset = OffsetOfLocal(*this);
  // The sign is taken from the whole offset, because the hour part of -00:30 is zero and carries
  // none.
  return fmt::format("{}{}{:02}:{:02}", reading, offset < TimeSpan() ? '-' : '+', std::abs(offset.Hours()),
                     std::abs(offset.Minutes()));
}

std::string DateTime::ToPlainText() const {
  return fmt::format("{} {:02}:{:02}:{:02}", ToDateText(), Hour(), Minute(), Second());
}

std::string DateTime::ToDateText() const { return fmt::format("{:04}/{:02}/{:02}", Year(), Month(), Day()); }

int DateTime::Year() const { return static_cast<int>(chrono::year_month_day(DayOf(ticks_)).year()); }

int DateTime::Month() const {
  return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(ticks_)).month()));
}

int DateTime::Day() const {
  return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(ticks_)).day()));
}

// The cast works because `Weekday` starts with Sunday as 0, as the C encoding does.
Weekday DateTime::DayOfWeek() const { return static_cast<Weekday>(chrono::weekday(DayOf(ticks_)).c_encoding()); }

DateTime DateTime::As(Kind kind) const {
  DateTime same = *this;
  same.kind_ = kind;
  return same;
}

DateTime DateTime::ToLocal() const {
  return kind_ == Kind::Local ? *this : (*this + Clock::OffsetAt(*this)).As(Kind::Local);
}

DateTime DateTime::ToUtc() const { return kind_ == Kind::Utc ? *this : (*this - OffsetOfLocal(*this)).As(Kind::Utc); }

DateTime DateTime::operator+(TimeSpan span) const {
  DateTime sum = *this;
  // The span is trimmed before it is added, so the sum can neither overflow nor leave the range: a
  // day taken from the zero date leaves the zero date. The kind carries over.
  sum.ticks_ += std::clamp(span.Ticks(), -ticks_, kLastTick - ticks_);
  return sum;
}

DateTime DateTime::FromValue(const Value& from) {
  const std::optional<DateTime> parsed = Parse(from.AsText());
  // This call must not return, since the next line dereferences the result.
  if (!parsed) from.FailExpecting("a date and time such as 2024-05-01T13:04:05");
  return *parsed;
}

Value DateTime::ToValue() const { return ToRoundTrip(); }

}  // namespace Engine
