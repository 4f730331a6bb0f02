#pragma once

#include <functional>
#include <string>

#include "Engine/Scene/Component.h"

/// What `AdsManager` asks of the layer between it and the ad service.
class MediationService : public Engine::Component {
 public:
  using Action = std::function<void()>;

  virtual void LoadVyxAd() = 0;
  virtual void UnregisterEvent() = 0;
  /// Does nothing once a start is under way or done.
  virtual void Init(bool setConsent) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner(bool fromInit) = 0;
  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() = 0;
  virtual void ShowInterstitial(const std::string& placementId, Action onSuccess, Action onFail) = 0;
  virtual bool IsRewardedVideoReady() = 0;
  virtual void ShowRewardedVideo(const std::string& placementId, Action onSuccess, Action onFail) = 0;
};
