#include "Platform/Social/Social.h"

#include "Engine/Core/Completions.h"
#include "Platform/Settings.h"

namespace Platform::Social {
namespace {

bool initialized = false;

}  // namespace

void Initialize(Engine::Lifetime owner, std::function<void()> onInitialized) {
  Engine::Completions::Post(Engine::kForever, [] { initialized = true; });
  Engine::Completions::Post(owner, std::move(onInitialized));
}

bool IsInitialized() { return initialized; }

void ActivateApp() { LogAppEvent("activate_app", std::nullopt); }

bool IsLoggedIn() { return CurrentAccessToken().has_value(); }

std::optional<std::string> CurrentAccessToken() {
  std::string token = Settings::Text("social.token");
  return token.empty() ? std::nullopt : std::optional(std::move(token));
}

void LogAppEvent(std::string_view name, std::optional<double> valueToSum, Analytics::Parameters parameters) {
  if (valueToSum) parameters.emplace_back("valueToSum", *valueToSum);
  Analytics::Recorder::Add("social", name, parameters);
}

}  // namespace Platform::Social
