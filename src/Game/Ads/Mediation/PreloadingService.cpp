/*
 * Starts the ad service, keeps one preloader per full-screen format filled, and shows ads taken
 * from it. `Init` leads to `OnStartCompleted`, which marks the service ready and only then loads,
 * because the loading methods do nothing before that. Showing an ad stores the caller's callbacks
 * in members, which the ad's events call later. The banner takes a separate path with one view
 * that is reused, and a remembered wish to show it. Payments from all three kinds end in
 * `OnAdPaid`.
 */
#include "Game/Ads/Mediation/PreloadingService.h"

#include <fmt/format.h>

#include "Game/Ads/Consent/ConsentBridge.h"
#include "Game/Ads/Mediation/ServiceLocator.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Analytics/Attribution.h"
#include "Platform/Settings.h"

namespace Ads = Platform::Ads;
namespace Log = Engine::Log;

namespace {

constexpr int kBufferSize = 5;
// The pause before `Init` is tried again after a failed start.
constexpr float kStartRetrySeconds = 0.5f;
constexpr float kBannerRetrySeconds = 1;
constexpr std::string_view kPlatform = "admob";
constexpr std::string_view kCurrency = "USD";

// The names are indexed by the enum's value, so they must stay in the order of `AdType`: `Reward`
// is 2 and gives "Reward". They go out in the revenue reports.
std::string_view NameOf(PreloadingService::AdType type) {
  constexpr std::string_view kNames[] = {"Banner", "Interstitial",      "Reward", "AppOpen",
                                         "Native", "CollapsibleBanner", "MREC"};
  return kNames[static_cast<int>(type)];
}

// By value, since a callback may ask for the next ad and so replace itself.
void CallIfSet(MediationService::Action action) {
  if (action) action();
}

// Not a pure query: when nothing is available it also nudges the preloader, so polling readiness
// helps to refill it.
bool IsAvailable(Ads::Format format, const std::string& unitId) {
  Ads::Preloader& preloader = Ads::Preloader::Of(format, unitId);
  if (preloader.IsAdAvailable()) return true;
  preloader.DequeueAd();  // asking makes a preloader that has run dry try again
  return false;
}

}  // namespace

// With the prefix `ads.max` the banner's id is read from `ads.max.bannerId`.
PreloadingService::PreloadingService(const std::string& settingsPrefix)
    : bannerId(Platform::Settings::Text(settingsPrefix + ".bannerId")),
      interstitialId(Platform::Settings::Text(settingsPrefix + ".interstitialId")),
      rewardedId(Platform::Settings::Text(settingsPrefix + ".rewardedId")) {}

void PreloadingService::OnStart() { ServiceLocator::Register(this); }

void PreloadingService::OnDestroy() {
  UnregisterEvent();
  ServiceLocator::Unregister(this);
  DestroyBanner();
}

void PreloadingService::Init(bool setConsent) {
  // False counts as a value too, so a second call during a start is turned away just like one
  // after it.
  if (Initialized().has_value()) return;
  ConsentBridge::SetConsent();
  // Set before the call below, so that whatever the completion callback writes is not overwritten.
  Initialized() = false;
  Log::Info("Google Mobile Ads Initializing.");
  Ads::Initialize(this, std::bind_front(&PreloadingService::OnStartCompleted, this, setConsent));
}

void PreloadingService::OnStartCompleted(bool setConsent, const std::optional<Ads::AdapterStatus>& status) {
  if (!status) {
    Log::Error("Google Mobile Ads initialization failed.");
    // Without this the delayed `Init` would see a value and return at once. The retry has no
    // limit: each failed start schedules another after half a second.
    Initialized().reset();
    Run(DelayCall(kStartRetrySeconds, [this, setConsent] { Init(setConsent); }));
    return;
  }

  for (const auto& [adapter, state] : *status) Log::Info(fmt::format("Adapter {0} is {1}", adapter, state));
  // Must come before the loads below, since each of them checks `IsReady`.
  Initialized() = true;
  Log::Info("Google Mobile Ads initialization complete.");
  if (loadBanner) {
    LoadBanner();
    // Passing true hides the view but keeps a wish to show it that was made before the start was
    // done; the `Loaded` handler then honours it.
    HideBanner(true);
  }
  LoadInterstitial();
  LoadRewardedAd();
  OnInitialized();
}

// The action is taken by value so that it lives in the coroutine across the wait, after the
// caller's temporary is gone.
Engine::Routine PreloadingService::DelayCall(float time, Action action) {
  co_await Engine::RealSeconds(time);
  action();
}

// ---- Full-screen ads

void PreloadingService::LoadInterstitial() {
  if (loadInter && IsReady()) Preload(Ads::Format::Interstitial, interstitialId);
}

void PreloadingService::LoadRewardedAd() {
  if (loadRewarded && IsReady()) Preload(Ads::Format::Rewarded, rewardedId);
}

// Used for both full-screen formats. The handlers are attached before `Start`, so that no early
// event is missed, and each holds its own copy of `subject`, which outlives this call.
void PreloadingService::Preload(Ads::Format format, const std::string& unitId) {
  OnPreloadStarting(format);
  const std::string subject = "Preload ad configuration " + unitId;
  Ads::Preloader& preloader = Ads::Preloader::Of(format, unitId);
  preloader.Preloaded.Subscribe(this, [subject] { Log::Info(subject + " was preloaded."); });
  preloader.Exhausted.Subscribe(this, [subject] { Log::Info(subject + " was exhausted"); });
  preloader.FailedToPreload.Subscribe(this, [subject](const std::string& error) {
    Log::Info(subject + " failed to preload with error : " + error + ".");
  });
  preloader.Start({unitId, kBufferSize});
}

bool PreloadingService::IsInterstitialReady() { return IsAvailable(Ads::Format::Interstitial, interstitialId); }

bool PreloadingService::IsRewardedVideoReady() { return IsAvailable(Ads::Format::Rewarded, rewardedId); }

// Returns without calling either callback when interstitials are off, the service is not ready or
// no ad is available. Otherwise the callbacks replace those of the previous interstitial.
void PreloadingService::ShowInterstitial(const std::string& /*placementId*/, Action onSuccess, Action onFail) {
  if (!loadInter || !IsReady() || !IsInterstitialReady()) return;
  Log::Info("GMA > ShowInterstitial");
  _onInterstitialClosed = std::move(onSuccess);
  _onInterstitialFailed = std::move(onFail);

  const auto ad = Ads::Preloader::Of(Ads::Format::Interstitial, interstitialId).DequeueAd();
  if (!ad) return;
  // The handlers read the members when the event comes and pass on a copy of the action, so a
  // callback may itself ask for another interstitial.
  ad->Closed.Subscribe(this, [this] {
    Log::Info("interstitial closed!");
    CallIfSet(_onInterstitialClosed);
  });
  ad->FailedToShow.Subscribe(this, [this] {
    Log::Info("interstitial show failed!");
    CallIfSet(_onInterstitialFailed);
  });
  Present(*ad, AdType::Interstitial);
}

// Tries a rewarded ad, then an interstitial with the same callbacks, then gives up through
// `onFail`. On the interstitial path the rewarded callbacks are left untouched and `AfterRewarded`
// is not called.
void PreloadingService::ShowRewardedVideo(const std::string& placementId, Action onSuccess, Action onFail) {
  if (!IsRewardedVideoReady()) {
    Log::Info("Reward not available");
    if (!IsInterstitialReady()) return CallIfSet(onFail);
    Log::Info("Show Interstitial instead");
    return ShowInterstitial(placementId, std::move(onSuccess), std::move(onFail));
  }

  Log::Info("GMA > Rewarded ad ShowRewardedVideo");
  _onRewardedComplete = std::move(onSuccess);
  _onRewardedFailed = std::move(onFail);

  const auto ad = Ads::Preloader::Of(Ads::Format::Rewarded, rewardedId).DequeueAd();
  if (!ad) return AfterRewarded();
  // The reward is paid on closing, however early.
  ad->Closed.Subscribe(this, [this] {
    Log::Info("rewarded closed!");
    CallIfSet(_onRewardedComplete);
    // Comes after the caller's callback, so the reward is handed over before any follow-up ad is
    // shown. A failed show has no follow-up.
    AfterRewarded();
  });
  ad->FailedToShow.Subscribe(this, [this] {
    Log::Info("rewarded show failed!");
    CallIfSet(_onRewardedFailed);
  });
  Present(*ad, AdType::Reward);
}

// The payment handler is attached before `Show`, and holds its own copy of the response, so it
// does not need the ad when the payment is reported.
void PreloadingService::Present(Ads::FullScreenAd& ad, AdType type) {
  ad.Paid.Subscribe(this, [type, response = ad.response](const std::optional<Ads::AdValue>& value) {
    if (value) Log::Info(fmt::format("Ad paid: {0} {1}", value->currencyCode, value->micros));
    OnAdPaid(value, type, response);
  });
  ad.Show();
}

// Sends the same amount to analytics and to attribution. The ad counts in millionths: 12500 micros
// become about 0.0125. An event without a value is not reported at all.
void PreloadingService::OnAdPaid(const std::optional<Ads::AdValue>& adValue, AdType type,
                                 const Ads::AdapterResponse& adapterResponseInfo) {
  if (!adValue) return;
  // Single precision, and dollars whatever the ad says: the reports have always been made that way.
  const double revenue = static_cast<float>(adValue->micros) * 0.000001f;
  const auto& [source, instance] = adapterResponseInfo;
  Platform::Analytics::SendEvent("ad_impression", {{"ad_platform", kPlatform},
                                                   {"ad_source", source},
                                                   {"ad_unit_name", instance},
                                                   {"ad_format", NameOf(type)},
                                                   {"currency", kCurrency},
                                                   {"value", revenue}});
  Platform::Attribution::LogAdRevenue(kPlatform, Platform::Attribution::kGoogleAdMob, kCurrency, revenue,
                                      {{"ad_unit", instance}, {"ad_type", NameOf(type)}});
}

// ---- The banner

void PreloadingService::LoadBanner() {
  // The view is made once and reused for later loads. Creation can decline, when banners are off
  // or the service is not ready, hence the second check below.
  if (!_bannerView) CreateBannerView();
  Log::Info("GMA banner -> Loading banner ad.");
  if (_bannerView) _bannerView->Load();
}

void PreloadingService::CreateBannerView() {
  if (!loadBanner || !IsReady()) return;
  Log::Info("GMA > Creating banner view");
  DestroyBanner();
  // The old view is gone by now, so there is at most one.
  _bannerView = std::make_unique<Ads::BannerView>(bannerId);
  _bannerView->Loaded.Subscribe(this, [this] {
    Log::Info("GMA > Banner view loaded an ad");
    // `ShowBanner` sets the flag again, so it has to be cleared after the call and not before.
    if (_callShowBanner) ShowBanner();
    _callShowBanner = false;
  });
  _bannerView->LoadFailed.Subscribe(this, [this](const std::string& error) {
    Log::Error("GMA > Banner view failed to load an ad with error : " + error);
    // Tries again after one second, for as long as loading fails, with the same view.
    Run(DelayCall(kBannerRetrySeconds, [this] { LoadBanner(); }));
  });
  _bannerView->Paid.Subscribe(this, [this](const std::optional<Ads::AdValue>& value) {
    // The response is read at the time of payment, not copied at creation, because the view is
    // reused for one load after another.
    OnAdPaid(value, AdType::Banner, _bannerView->response);
  });
}

void PreloadingService::DestroyBanner() {
  if (!_bannerView) return;
  Log::Info("Destroying banner view.");
  _bannerView.reset();
}

void PreloadingService::ShowBanner() {
  Log::Info("Call > ShowBanner");
  // Recorded before the readiness check, so a call that comes too early still takes effect once a
  // banner has loaded.
  _callShowBanner = true;
  if (!loadBanner || !IsReady()) return;
  Log::Info("GMA > ShowBanner");
  if (_bannerView) _bannerView->Show();
}

void PreloadingService::HideBanner(bool fromInit) {
  // A hide asked for by the game also cancels a pending show; the one made during start-up does
  // not.
  if (!fromInit) _callShowBanner = false;
  Log::Info("Hiding banner view.");
  if (_bannerView) _bannerView->Hide();
}
