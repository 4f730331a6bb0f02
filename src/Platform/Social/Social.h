#pragma once

#include <functional>
#include <optional>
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

bool IsLoggedIn();

void LogAppEvent(std::string_view name, std::optional<double> valueToSum, Analytics::Parameters parameters = {});

}  // namespace Platform::Social
