#pragma once

#include "Game/Ads/Mediation/MediationService.h"
#include "Platform/Ads/MobileAds.h"

/// All that the two mediation services share: starting the ad service, keeping ads preloaded, showing them, and
/// reporting what they earn.
class PreloadingService : public MediationService {
 public:
  enum class AdType { Banner, Interstitial, Reward, AppOpen, Native, CollapsibleBanner, MREC };

  void LoadVyxAd() override {}
  void UnregisterEvent() override {}
  void Init(bool setConsent) override;

  void LoadInterstitial() override;
  bool IsInterstitialReady() override;
  void ShowInterstitial(const std::string& placementId, Action onSuccess, Action onFail) override;

  void LoadRewardedAd();
  bool IsRewardedVideoReady() override;
  /// Falls back on an interstitial, and failing that calls `onFail`.
  void ShowRewardedVideo(const std::string& placementId, Action onSuccess, Action onFail) override;

  void LoadBanner();
  void ShowBanner() override;
  void HideBanner(bool fromInit) override;

  std::string bannerId, interstitialId, rewardedId;
  bool loadBanner = false, loadInter = true, loadRewarded = true;

 protected:
  /// The unit ids are the settings below `settingsPrefix`.
  explicit PreloadingService(const std::string& settingsPrefix);

  void OnStart() override;
  void OnDestroy() override;

  /// Each class's own: nothing before a start or after a failed one, false during one, true when ready.
  virtual std::optional<bool>& Initialized() = 0;
  virtual void OnInitialized() {}
  virtual void OnPreloadStarting(Platform::Ads::Format /*format*/) {}
  /// A rewarded ad has closed, or one that was reported ready did not come.
  virtual void AfterRewarded() {}

 private:
  bool IsReady() { return Initialized() == true; }
  void OnStartCompleted(bool setConsent, const std::optional<Platform::Ads::AdapterStatus>& status);
  void Preload(Platform::Ads::Format format, const std::string& unitId);
  void Present(Platform::Ads::FullScreenAd& ad, AdType type);
  static void OnAdPaid(const std::optional<Platform::Ads::AdValue>& adValue, AdType type,
                       const Platform::Ads::AdapterResponse& adapterResponseInfo);
  void CreateBannerView();
  void DestroyBanner();
  Engine::Routine DelayCall(float time, Action action);

  Action _onRewardedComplete, _onRewardedFailed;
  Action _onInterstitialClosed, _onInterstitialFailed;
  std::unique_ptr<Platform::Ads::BannerView> _bannerView;
  bool _callShowBanner = false;
};
