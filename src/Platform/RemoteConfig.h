#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Event.h"

/// Values that can be tuned without a new build. On a desktop each is the setting "remote.<key>".
namespace Platform::RemoteConfig {

int GetInt(std::string_view key, int fallback);
bool GetBool(std::string_view key, bool fallback);

/// Takes in a new value while the game runs. `Updated` follows in a later frame.
void Receive(std::string_view key, std::string value);

inline Engine::Event<> Updated;

}  // namespace Platform::RemoteConfig
