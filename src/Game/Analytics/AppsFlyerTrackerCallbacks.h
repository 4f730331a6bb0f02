#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Platform/Analytics/Attribution.h"

/// Hears from the attribution service, and hands where this installation came from to the account.
class AppsFlyerTrackerCallbacks : public Engine::Component, public Platform::Attribution::Listener {
 public:
  void didReceiveConversionData(const std::string& conversionData) override;
  void didReceiveConversionDataWithError(const std::string& error) override;
  void onAppOpenAttribution(const std::string& validateResult) override;
  void onAppOpenAttributionFailure(const std::string& error) override;
  void onInviteLinkGenerated(const std::string& link) override;
  void onOpenStoreLinkGenerated(const std::string& link) override;

 private:
  static void printCallback(const std::string& str);
};
