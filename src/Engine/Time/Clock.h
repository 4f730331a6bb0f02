#pragma once

#include <string_view>

#include "Engine/Time/DateTime.h"

/// The wall clock and its zone: the machine's, until a test or the scripted player sets them.
namespace Engine::Clock {

/// The local reading.
DateTime Now();
DateTime UtcNow();
/// How far the local zone is ahead of UTC at an instant.
TimeSpan OffsetAt(DateTime utc);
inline TimeSpan Offset() { return OffsetAt(UtcNow()); }

/// Sets clock and zone from a text such as "2026-06-10T10:00:00+02:00". From then on the clock moves with the frames'
/// real time. Throws `DataError`.
void Set(std::string_view roundTrip);
/// Moves the clock by that much, as a user could. No real time passes.
void Shift(double seconds);

}  // namespace Engine::Clock
