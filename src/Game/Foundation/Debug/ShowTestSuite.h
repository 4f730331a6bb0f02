/*
 * Declares a component that draws two logging buttons and keeps app ids.
 */
#pragma once

#include <string>

#include "Engine/Scene/Component.h"

/// Testers' buttons of the ad network's test screens.
class ShowTestSuite : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ShowTestSuite>& schema);

  void HandleMediationTestSuiteDismissed();

  std::string admob_app_id_android;
  std::string admob_app_id_ios;
  // Filled in `OnStart`, and empty until then.
  std::string appID;

 protected:
  void OnStart() override;

 private:
  void OnUpdate() override;
};
