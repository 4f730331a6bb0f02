#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Ref.h"
#include "Platform/Analytics/Recorder.h"

/// The social network's client.
namespace Platform::Social {

// The network's own standard names.
inline constexpr std::string_view kAchievedLevelEvent = "fb_mobile_level_achieved";
inline constexpr std::string_view kLevelParameter = "fb_level";
inline constexpr std::string_view kDescriptionParameter = "fb_description";

/// It is initialised in a later frame, and then says so.
void Initialize(Engine::Lifetime owner, std::function<void()> onInitialized);
bool IsInitialized();
void ActivateApp();

/// True while the client holds an access token.
bool IsLoggedIn();
/// A secret: it goes to the network and nowhere else. On a desktop it is the setting "social.token", as if kept from an
/// earlier login.
std::optional<std::string> CurrentAccessToken();

void LogAppEvent(std::string_view name, std::optional<double> valueToSum, Analytics::Parameters parameters = {});

}  // namespace Platform::Social
