#pragma once

#include <string>

#include "Game/Foundation/Singletons/PersistentSingleton.h"

/// Starts attribution. The answers go to the `AppsFlyerTrackerCallbacks` on the same object.
class AppsFlyerManager : public PersistentSingleton<AppsFlyerManager> {
 public:
  static void Describe(Engine::Schema<AppsFlyerManager>& schema);

  // These two come from the settings.
  std::string devKey;
  std::string androidAppID;
  std::string iosAppID;

 protected:
  void OnWake() override;
  void OnStart() override;
};
