/*
 * Tells the time and the zone's offset, from the system or from a replacement. Once `Replace` has
 * run, `UtcNow` adds the frames' real time to a stored start, and `OffsetAt` gives one fixed
 * offset for every instant.
 */
#include "Engine/Time/Clock.h"

#include <chrono>
#include <ctime>
#include <optional>

#include "Engine/Core/Value.h"
#include "Engine/Time/Time.h"

namespace Engine::Clock {
namespace {

struct Replacement {
  DateTime utcAtFirstFrame;
  TimeSpan offset;
};

std::optional<Replacement> replacement;

// Stores what the clock would have read at real time 0. Set to 10:00:00 after 5 seconds, it keeps
// 09:59:55, so at 8 seconds `UtcNow` gives 10:00:03.
void Replace(DateTime utcNow, TimeSpan offset) { replacement = {utcNow.AddSeconds(-Time::RealNow()), offset}; }

}  // namespace

DateTime Now() { return UtcNow().ToLocal(); }

DateTime UtcNow() {
  if (replacement) return replacement->utcAtFirstFrame.AddSeconds(Time::RealNow());
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::FromUnixMilliseconds(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
}

TimeSpan OffsetAt(DateTime utc) {
  if (replacement) return replacement->offset;
  const std::time_t seconds = utc.UnixMilliseconds() / 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  return TimeSpan::FromMinutes(static_cast<int>(local.tm_gmtoff / 60));
}

void Set(std::string_view roundTrip) {
  const std::optional<TimeSpan> offset = DateTime::ParseOffset(roundTrip);
  if (!offset) Value(roundTrip).FailExpecting("a date, time and offset such as 2026-06-10T10:00:00+02:00");
  Replace(UtcNow(), *offset);  // the zone first, because parsing converts into it
  // `Parse` cannot come back empty here, because `ParseOffset` has already scanned the same text
  // successfully.
  Replace(DateTime::Parse(roundTrip)->ToUtc(), *offset);
}

void Shift(double seconds) { Replace(UtcNow().AddSeconds(seconds), Offset()); }

}  // namespace Engine::Clock
