#pragma once

#include <chrono>

/// The one bound on every wait of the tests, unit tests and playtest alike. A wait ends as soon as what it waits for
/// holds; the bound only decides when a wait that goes on is called a failure, so it is generous. It is 30 seconds
/// times the number in the environment variable VELDRA_TEST_SLOWDOWN, which slow machines and the sanitized build set.
namespace Patience {

/// The bound in seconds, for a game's seconds as much as for the real clock's.
double Seconds();

/// When a wait that begins now runs out, by the real clock.
std::chrono::steady_clock::time_point Deadline();

}  // namespace Patience
