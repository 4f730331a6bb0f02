/*
 * Keeps tunable values in Settings under a prefix of their own, and tells listeners when a new one
 * arrives.
 */
#include "Platform/RemoteConfig.h"

#include "Engine/Core/Completions.h"
#include "Platform/Settings.h"

namespace Platform::RemoteConfig {
namespace {

std::string SettingOf(std::string_view key) { return "remote." + std::string(key); }

}  // namespace

int GetInt(std::string_view key, int fallback) { return Settings::Int(SettingOf(key), fallback); }

bool GetBool(std::string_view key, bool fallback) { return Settings::Bool(SettingOf(key), fallback); }

void Receive(std::string_view key, std::string value) {
  // Stored before the event is posted, so that listeners of Updated read the new value.
  Settings::Set(SettingOf(key), std::move(value));
  Engine::Completions::Post(Engine::kForever, [] { Updated.Raise(); });
}

}  // namespace Platform::RemoteConfig
