#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Value.h"

/// The older store, of integers, floats and texts. A change is saved as the save store's are, at the end of the frame,
/// except that a key which changes again within a second waits up to a second, or until a scene change, a pause, quit
/// or the next commit of another write. Reads always see the latest value.
namespace Platform::Preferences {

bool HasKey(std::string_view key);
/// A value of another kind reads as the fallback.
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");
std::optional<Engine::Value> FindValue(std::string_view key);

void SetValue(std::string_view key, const Engine::Value& value);
inline void SetInt(std::string_view key, int value) { SetValue(key, value); }
inline void SetFloat(std::string_view key, float value) { SetValue(key, value); }
inline void SetString(std::string_view key, std::string_view value) { SetValue(key, value); }

void DeleteKey(std::string_view key);
void DeleteAll();
/// Writes the changes that are waiting.
void Flush();

}  // namespace Platform::Preferences
