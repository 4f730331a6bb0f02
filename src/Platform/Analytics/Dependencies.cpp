/*
 * Turns the setting "analytics.enabled" into a status, which it posts rather than calling back
 * directly.
 */
#include "Platform/Analytics/Dependencies.h"

#include "Engine/Core/Completions.h"
#include "Platform/Settings.h"

namespace Platform::Analytics {

void CheckDependencies(Engine::Lifetime owner, std::function<void(DependencyStatus)> onChecked) {
  // Read at the call, so a later change of the setting does not alter an answer already posted.
  const DependencyStatus status =
      Settings::Bool("analytics.enabled", true) ? DependencyStatus::Available : DependencyStatus::UnavailableDisabled;
  Engine::Completions::Post(owner, std::bind_front(std::move(onChecked), status));
}

}  // namespace Platform::Analytics
