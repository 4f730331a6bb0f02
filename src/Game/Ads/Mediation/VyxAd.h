#pragma once

#include "Platform/Device/Android.h"

/// The way to a closed Android library that loads and shows a full-screen ad of its own. Anywhere else every operation
/// only says so in the log.
class VyxAd {
 public:
  using LoadingCompleted = std::function<void(int errorCode, const std::string& errorMessage)>;
  using LoadingStarted = std::function<void()>;
  using AdPaid = std::function<void(const std::string& adSource, const std::string& adUnitId, double valueMicros,
                                    const std::string& currencyCode)>;
  using AdCompleted = std::function<void(const std::string& errorMessage)>;

  VyxAd();

  void Init(const std::string& adUnitId, int countDownSec, bool loadNewAfterClose, bool startMuteVideo,
            bool autoDismissWhenAdClicked);
  void SetVyxListener(LoadingCompleted onLoadingCompleted, LoadingStarted onLoadingStarted, AdPaid onAdPaid);
  void LoadAd();
  void ShowAd(AdCompleted onAdCompleted);
  bool IsAdReady() const;
  bool IsAdLoading() const;

 private:
  struct AndroidOnVyxLoadListener;
  struct AndroidOnVyxCompletedListener;

  std::shared_ptr<Platform::Android::VyxLibrary> androidVyxAd;
};
