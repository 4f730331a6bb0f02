#pragma once

#include <optional>
#include <string_view>

#include "Engine/Time/DateTime.h"

namespace Rewards {

/// A moment that a reward stored as text. An empty text, and one that does not read as a date-time, count as absent,
/// so that a damaged entry starts its countdown afresh in place of stopping the screen.
inline std::optional<Engine::DateTime> ReadStoredTime(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return Engine::DateTime::Parse(text);
}

}  // namespace Rewards
