#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#include "Platform/Storage/SaveStore.h"

// What the handlers of player data share.
namespace Vuzad::Data {

/// The stored value. A key that is missing gets its first-run value, whatever became of its neighbours.
template <class T>
T LoadOrCreate(std::string_view key, T firstRun) {
  if (std::optional<T> stored = Platform::SaveStore::Find<T>(key)) return std::move(*stored);
  Platform::SaveStore::Save(key, firstRun);
  return firstRun;
}

/// A sum that stops at the ends of the range instead of wrapping round.
constexpr int SaturatingAdd(int count, int64_t amount) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<int64_t>(count + amount, Limits::min(), Limits::max()));
}

}  // namespace Vuzad::Data
