#pragma once

#include <string_view>

#include "Platform/Analytics/Recorder.h"

/// The analytics service: named events, and properties of the user.
namespace Platform::Analytics {

// The service's own standard names.
inline constexpr std::string_view kLevelParameter = "level";
inline constexpr std::string_view kLevelUpEvent = "level_up";

inline void SendEvent(std::string_view name, const Parameters& parameters) {
  Recorder::Add("analytics", name, parameters);
}

inline void SetUserProperty(std::string_view name, std::string_view value) {
  Recorder::Add("property", name, {{"value", value}});
}

}  // namespace Platform::Analytics
