/*
 * Receives the attribution service's answers as a component. Conversion data goes on to the
 * account, a store link is opened, and the other answers are only written to the log through
 * printCallback.
 */
#include "Game/Analytics/AppsFlyerTrackerCallbacks.h"

#include "Engine/Scene/Describe.h"
#include "Game/NetSdk/Account/AccountManager.h"
#include "Platform/Device/Links.h"

REGISTER_COMPONENT(AppsFlyerTrackerCallbacks);

void AppsFlyerTrackerCallbacks::didReceiveConversionData(const std::string& conversionData) {
  printCallback("AppsFlyerTrackerCallbacks:: got conversion data = " + conversionData);
  AccountManager::Instance().SetConversionData(conversionData);
  // The install id is read when conversion data arrives, so the account gets both together. After
  // a conversion error it gets neither from here.
  AccountManager::Instance().SetAppsflyerId(Platform::Attribution::InstallId());
}

void AppsFlyerTrackerCallbacks::didReceiveConversionDataWithError(const std::string& error) {
  printCallback("AppsFlyerTrackerCallbacks:: got conversion data error = " + error);
}

void AppsFlyerTrackerCallbacks::onAppOpenAttribution(const std::string& validateResult) {
  printCallback("AppsFlyerTrackerCallbacks:: got onAppOpenAttribution  = " + validateResult);
}

void AppsFlyerTrackerCallbacks::onAppOpenAttributionFailure(const std::string& error) {
  printCallback("AppsFlyerTrackerCallbacks:: got onAppOpenAttributionFailure error = " + error);
}

void AppsFlyerTrackerCallbacks::onInviteLinkGenerated(const std::string& link) {
  printCallback("AppsFlyerTrackerCallbacks:: generated userInviteLink " + link);
}

// The one callback that acts without logging: the link is opened as soon as it arrives.
void AppsFlyerTrackerCallbacks::onOpenStoreLinkGenerated(const std::string& link) { Platform::Links::Open(link); }

void AppsFlyerTrackerCallbacks::printCallback(const std::string& str) { Engine::Log::Info(str); }
