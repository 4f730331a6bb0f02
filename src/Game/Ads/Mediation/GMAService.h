#pragma once

#include "Game/Ads/Mediation/PreloadingService.h"
#include "Game/Ads/Mediation/VyxAd.h"

/// The usual mediation service. It has no banner, and follows a rewarded ad with one of `VyxAd`'s when that has one.
class GMAService : public PreloadingService {
 public:
  GMAService() : PreloadingService("ads.admob") {}

  void LoadVyxAd() override;

 private:
  std::optional<bool>& Initialized() override { return _isInitialized; }
  void OnInitialized() override { LoadVyxAd(); }
  void OnPreloadStarting(Platform::Ads::Format format) override;
  void AfterRewarded() override;

  static inline std::optional<bool> _isInitialized;
  static inline std::optional<VyxAd> _vyxAd;
};
