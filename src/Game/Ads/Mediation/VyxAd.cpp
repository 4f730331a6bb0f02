/*
 * Forwards each operation to an Android ad object made by the platform bridge, and turns that
 * object's listener interfaces into plain callbacks. Where the bridge has no factory for such ads,
 * operations log a notice and do nothing more, apart from `ShowAd`, which still reports
 * completion. Callers can therefore use the class on any platform without checking first.
 */
#include "Game/Ads/Mediation/VyxAd.h"

#include "Engine/Core/Log.h"

namespace Android = Platform::Android;

namespace {

/// Off Android each operation only says so.
bool Supports(std::string_view notice) {
  // The factory itself marks the platform: it is a function object that is empty where these ads
  // do not exist.
  if (Android::bridge.newVyxAd) return true;
  Engine::Log::Info(notice);
  return false;
}

}  // namespace

// Adapts the bridge's listener interface to three separate callbacks. Each may be empty, and its
// event is then dropped.
struct VyxAd::AndroidOnVyxLoadListener : Android::OnVyxLoadListener {
  void OnLoadingCompleted(int errorCode, const std::string& errorMessage) override {
    if (onLoadingCompleted) onLoadingCompleted(errorCode, errorMessage);
  }
  void OnLoadingStarted() override {
    if (onLoadingStarted) onLoadingStarted();
  }
  void OnAdPaid(const std::string& adSource, const std::string& adUnitId, double valueMicros,
                const std::string& currencyCode) override {
    if (onAdPaid) onAdPaid(adSource, adUnitId, valueMicros, currencyCode);
  }

  LoadingCompleted onLoadingCompleted;
  LoadingStarted onLoadingStarted;
  AdPaid onAdPaid;
};

struct VyxAd::AndroidOnVyxCompletedListener : Android::OnVyxCompletedListener {
  void OnAdCompleted(const std::string& errorMessage) override {
    if (onAdCompleted) onAdCompleted(errorMessage);
  }

  AdCompleted onAdCompleted;
};

// The object stays null off Android, and the other methods test for that before using it.
VyxAd::VyxAd() {
  if (Android::bridge.newVyxAd) androidVyxAd = Android::bridge.newVyxAd();
}

void VyxAd::Init(const std::string& adUnitId, int countDownSec, bool loadNewAfterClose, bool startMuteVideo,
                 bool autoDismissWhenAdClicked) {
  // The two tests differ: a missing factory is logged, while a factory that gave no object is
  // passed over silently.
  if (!Supports("Init() only supports Android for now ...") || !androidVyxAd) return;
  androidVyxAd->Init(adUnitId, countDownSec, loadNewAfterClose, startMuteVideo, autoDismissWhenAdClicked);
}

void VyxAd::SetVyxListener(LoadingCompleted onLoadingCompleted, LoadingStarted onLoadingStarted, AdPaid onAdPaid) {
  if (!Supports("SetVyxListener() only supports Android for now ...") || !androidVyxAd) return;
  // Shared ownership lets the bridge's object keep the listener after this method returns.
  const auto listener = std::make_shared<AndroidOnVyxLoadListener>();
  listener->onLoadingCompleted = std::move(onLoadingCompleted);
  listener->onLoadingStarted = std::move(onLoadingStarted);
  listener->onAdPaid = std::move(onAdPaid);
  androidVyxAd->SetVyxListener(listener);
}

void VyxAd::LoadAd() {
  if (!Supports("LoadAd() only supports Android for now ...")) return;
  Engine::Log::Info("LoadAd()");
  if (androidVyxAd) androidVyxAd->LoadAd();
}

void VyxAd::ShowAd(AdCompleted onAdCompleted) {
  // Built before the platform check, because both paths below report through it.
  const auto listener = std::make_shared<AndroidOnVyxCompletedListener>();
  listener->onAdCompleted = std::move(onAdCompleted);
  // Off Android the callback runs at once, inside this call, so a caller that waits for the ad to
  // end is not left hanging.
  if (!Supports("ShowAd() only supports Android for now ...")) return listener->OnAdCompleted("");
  Engine::Log::Info("ShowAd()");
  if (androidVyxAd) androidVyxAd->ShowAd(listener);
}

// The notice is logged on each call off Android, so polling this there fills the log.
bool VyxAd::IsAdReady() const {
  return Supports("IsAdReady() only supports Android for now ...") && androidVyxAd && androidVyxAd->IsAdReady();
}

// The order of the tests matters: the object is asked only when it exists.
bool VyxAd::IsAdLoading() const {
  return Supports("IsAdLoading() only supports Android for now ...") && androidVyxAd && androidVyxAd->IsAdLoading();
}
