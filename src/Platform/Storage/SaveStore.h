#pragma once

#include <optional>
#include <string_view>

#include "Engine/Core/Codec.h"

/// The store of record: numbers, texts, date-times and whole records by key. A save is read back at once, and is on
/// disk at the end of the frame that made it, together with the frame's other saves of both stores (at once outside a
/// frame). For a record, include "Engine/Core/Schema.h" too.
namespace Platform::SaveStore {

bool Exists(std::string_view key);
std::optional<Engine::Value> FindValue(std::string_view key);
// These return false, having logged why, when the disk refuses a write made outside a frame; the new value then waits
// for a later commit. Inside a frame they return true, and a refusal is told through `SaveTrouble`.
bool SaveValue(std::string_view key, const Engine::Value& value);
bool Delete(std::string_view key);

namespace Detail {
void SetAside(std::string_view key, std::string_view reason);
}

template <class T>
bool Save(std::string_view key, const T& value) {
  if constexpr (std::is_convertible_v<T, std::string_view>) {
    return SaveValue(key, std::string_view(value));
  } else {
    return SaveValue(key, Engine::ToValue(value));
  }
}

/// Nothing when there is no entry. One that is not a `T` is set aside, and is absent from then on.
template <class T>
std::optional<T> Find(std::string_view key) {
  try {
    if (const auto value = FindValue(key)) return Engine::FromValue<T>(*value, {.skipUnknownFields = true});
  } catch (const Engine::DataError& error) {
    Detail::SetAside(key, error.what());
  }
  return std::nullopt;
}

template <class T>
T Load(std::string_view key, T fallback = {}) {
  return Find<T>(key).value_or(std::move(fallback));
}

}  // namespace Platform::SaveStore
