/*
 * Reads the attribution keys from the settings in OnWake and starts the service with them in
 * OnStart, so the settings must be read first.
 */
#include "Game/Analytics/AppsFlyerManager.h"

#include <fmt/format.h>

#include "Engine/Scene/Describe.h"
#include "Platform/Analytics/Attribution.h"
#include "Platform/Settings.h"

REGISTER_COMPONENT(AppsFlyerManager);

void AppsFlyerManager::Describe(Engine::Schema<AppsFlyerManager>& schema) {
  schema.Field("iosAppID", &AppsFlyerManager::iosAppID);
}

void AppsFlyerManager::OnWake() {
  devKey = Platform::Settings::Text("attribution.devKey");
  androidAppID = Platform::Settings::Text("attribution.appId");
}

void AppsFlyerManager::OnStart() {
  try {
    // The listener is looked up on this same object. An exception from either call is logged here
    // and goes no further.
    Platform::Attribution::Initialize(devKey, androidAppID, Owner().Get<Platform::Attribution::Listener>());
    Platform::Attribution::Start();
    Engine::Log::Info("init AppsFlyer complete");
  } catch (const std::exception& exception) {
    Engine::Log::Error(fmt::format("AppsFlyer: {} at {}", exception.what(), Whereabouts()));
  }
}
