#pragma once

#include <functional>

#include "Engine/Core/Ref.h"

namespace Platform::Analytics {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableOther };

/// Finds out whether analytics can run, which on a desktop it can unless the setting "analytics.enabled" is false.
/// The answer comes in a later frame.
void CheckDependencies(Engine::Lifetime owner, std::function<void(DependencyStatus)> onChecked);

}  // namespace Platform::Analytics
