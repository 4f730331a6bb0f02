#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "Engine/Core/Log.h"

/// What every fuzz target shares. A reader of outside input may warn, and those lines would only slow the fuzzer
/// down; but it never logs an error, so an error stops the run as a finding.
namespace Fuzz {

inline const bool kLogChecked = [] {
  Engine::Log::SetEnabled(false);
  Engine::Log::SetSink([](Engine::Log::Level level, std::string_view text) {
    if (level != Engine::Log::Level::Error) return;
    std::fprintf(stderr, "Logged an error: %.*s\n", static_cast<int>(text.size()), text.data());
    std::abort();
  });
  return true;
}();

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

/// Stops the run as a finding when a property of the input does not hold.
inline void Require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "Does not hold: %s\n", property);
  std::abort();
}

}  // namespace Fuzz
