#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Engine/Core/Ref.h"

/// What the game may know of itself and of the machine that it runs on.
namespace Platform::Device {

std::string_view AppVersion();
std::string_view PackageId();

/// The English name of the user's language, such as "Vietnamese", or "Unknown".
std::string_view Language();
std::string OperatingSystem();
std::string Name();

/// Whether the machine is on a network. That says nothing of any server. The setting "device.reachable" overrides it.
bool IsNetworkReachable();

/// Asks for the advertising id, which is random and made once for a data folder. `reply` runs in a later frame.
/// Returns false, and never replies, when the setting "device.advertisingId" is off.
bool RequestAdvertisingId(Engine::Lifetime owner, std::function<void(const std::string& id)> reply);

}  // namespace Platform::Device
