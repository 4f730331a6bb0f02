/*
 * Adds a second kind of ad to the shared preloading service. Once the ad service has started,
 * `OnInitialized` loads this extra ad, and `AfterRewarded` shows it when the base class reports
 * that a rewarded ad is over. The ad is static, so all instances share it.
 */
#include "Game/Ads/Mediation/GMAService.h"

#include <fmt/format.h>

#include "Platform/Settings.h"

namespace Log = Engine::Log;

void GMAService::LoadVyxAd() {
  // Replaces any earlier ad, so calling this again starts from a new object.
  _vyxAd.emplace();
  _vyxAd->Init(Platform::Settings::Text("ads.vyx.unitId"), /*countDownSec=*/5, /*loadNewAfterClose=*/true,
               /*startMuteVideo=*/false, /*autoDismissWhenAdClicked=*/true);
  _vyxAd->LoadAd();
  _vyxAd->SetVyxListener(
      [](int code, const std::string& message) {
        Log::Info(fmt::format("error code : {0} - error message : {1}", code, message));
      },
      [] { Log::Info("loading started"); },
      [](const std::string& source, const std::string& unitId, double micros, const std::string& currency) {
        Log::Info(fmt::format("on ad paid - adsource : {0} - adUnitId : {1} - value : {2} - currencyCode : {3}", source,
                              unitId, micros, currency));
      });
}

void GMAService::OnPreloadStarting(Platform::Ads::Format format) {
  Log::Info(format == Platform::Ads::Format::Rewarded ? "preload rewarded" : "preload interstitial");
}

void GMAService::AfterRewarded() {
  // The extra ad is optional: when it was never loaded or is not ready, the rewarded ad simply
  // ends the sequence.
  if (!_vyxAd || !_vyxAd->IsAdReady()) return;
  _vyxAd->ShowAd([](const std::string& message) { Log::Info("show ad completed - error message : " + message); });
}
