#pragma once

#include <string>
#include <string_view>

/// Values in the save store that earlier versions kept in the preference store. The first use of a key moves it over.
/// `antiHack` selects an integer guarded by `AntiCheat`.
namespace ConvertPlayerPrefToSaveGame {

int GetInt(std::string_view key, int defaultValue, bool antiHack);
inline int GetInt(std::string_view key, bool antiHack) { return GetInt(key, 0, antiHack); }
/// A default without `antiHack` would silently be taken for it.
int GetInt(std::string_view key, int defaultValue) = delete;
void SetInt(std::string_view key, int value, bool antiHack);

std::string GetString(std::string_view key, std::string_view defaultValue = "");
void SetString(std::string_view key, std::string_view value);

/// Whether either store holds the key.
bool HasKey(std::string_view key);
/// Leaves a checksum behind.
void DeleteKey(std::string_view key);

}  // namespace ConvertPlayerPrefToSaveGame
