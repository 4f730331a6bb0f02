#include "Game/Foundation/Saves/ConvertPlayerPrefToSaveGame.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Game/Foundation/Saves/AntiCheat.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Storage/SaveStore.h"

namespace ConvertPlayerPrefToSaveGame {
namespace {

namespace Preferences = Platform::Preferences;
namespace SaveStore = Platform::SaveStore;

/// The preference goes only once the save store has the key, so that a failed write loses nothing.
void DropMovedPreference(std::string_view key) {
  if (SaveStore::Exists(key)) Preferences::DeleteKey(key);
}

}  // namespace

int GetInt(std::string_view key, int defaultValue, bool antiHack) {
  if (!Preferences::HasKey(key))
    return antiHack ? AntiCheat::GetInt(key, defaultValue) : SaveStore::Load(key, defaultValue);

  // When both stores hold the key, this one read gives the preference and every later one the save.
  const int value = Preferences::GetInt(key);
  if (!SaveStore::Exists(key)) SetInt(key, value, antiHack);
  DropMovedPreference(key);
  return value;
}

void SetInt(std::string_view key, int value, bool antiHack) {
  if (antiHack) {
    AntiCheat::SetInt(key, value);
  } else {
    SaveStore::Save(key, value);
  }
  DropMovedPreference(key);
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
  if (!Preferences::HasKey(key)) return SaveStore::Load(key, std::string(defaultValue));

  std::string value = Preferences::GetString(key);
  if (!SaveStore::Exists(key)) SaveStore::Save(key, value);
  DropMovedPreference(key);
  return value;
}

void SetString(std::string_view key, std::string_view value) {
  SaveStore::Save(key, value);
  DropMovedPreference(key);
}

bool HasKey(std::string_view key) { return Preferences::HasKey(key) || SaveStore::Exists(key); }

void DeleteKey(std::string_view key) {
  Preferences::DeleteKey(key);
  if (SaveStore::Exists(key)) {
    SaveStore::Delete(key);
  } else {
    Engine::Log::Info(fmt::format("Save Game does not have key: {} to delete", key));
  }
}

}  // namespace ConvertPlayerPrefToSaveGame
