#include "Game/OfferWall/CheckInstallingGameController.h"

#include <exception>

#include "Engine/Core/Log.h"
#include "Platform/Device/Android.h"

bool CheckInstallingGameController::IsAppInstalled(const std::string& bundleID) {
  const auto& packages = Platform::Android::bridge.packageManager;
  if (!packages) return false;  // a desktop has no other games
  try {
    return packages->hasLaunchIntentForPackage(bundleID);
  } catch (const std::exception& error) {
    Engine::Log::Info(std::string("exception") + error.what());
    return false;
  }
}

bool CheckInstallingGameController::LaunchApp(const std::string& bundleID) {
  const auto& packages = Platform::Android::bridge.packageManager;
  if (!packages) return false;
  try {
    if (!packages->hasLaunchIntentForPackage(bundleID)) return false;
    packages->startLaunchIntent(bundleID);
    return true;
  } catch (const std::exception& error) {
    Engine::Log::Info(std::string("exception") + error.what());
    return false;
  }
}
