#include "Platform/Social/Social.h"

#include "Engine/Core/Completions.h"

namespace Platform::Social {
namespace {

bool initialized = false;
bool loggedIn = false;

}  // namespace

void Initialize(Engine::Lifetime owner, std::function<void()> onInitialized) {
  Engine::Completions::Post(Engine::kForever, [] { initialized = true; });
  Engine::Completions::Post(owner, std::move(onInitialized));
}

bool IsInitialized() { return initialized; }

void ActivateApp() { LogAppEvent("activate_app", std::nullopt); }

bool IsLoggedIn() { return loggedIn; }

void LogAppEvent(std::string_view name, std::optional<double> valueToSum, Analytics::Parameters parameters) {
  if (valueToSum) parameters.emplace_back("valueToSum", *valueToSum);
  Analytics::Recorder::Add("social", name, parameters);
}

}  // namespace Platform::Social
