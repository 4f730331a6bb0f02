#pragma once

#include <functional>
#include <string>

#include "Engine/Scene/Component.h"

class MediationService;

/// The game's one way to ask for advertising. It chooses a mediation service at start-up, and passes every request on.
///
/// When no ad is ready nothing is shown and nothing is called back. A callback may be empty, comes in a later frame,
/// and is dropped when its `owner` is gone by then. A placement names the occasion, and selects nothing.
class AdsManager : public Engine::Component {
 public:
  using Action = std::function<void()>;
  enum class MediationType { Max, Admob };

  static constexpr std::string_view _LastMediationInitialized = "last_mediation_initialized";
  static constexpr std::string_view _LastDateInitialized = "last_date_initialized";

  static Engine::Ref<AdsManager> Instance();

  /// Chooses and starts the service. A first launch waits up to three seconds for the install referrer.
  void InitMediation(bool setConsent);
  MediationType ChosenType() const { return _mediationType; }

  void ShowInterstitial(const std::string& placementId, Engine::Lifetime owner = {}, Action onSuccess = {},
                        Action onFail = {});
  bool IsRewardedVideoReady();
  /// `success` is called when the player closes the ad, however early; `fail` when it could not be shown.
  void ShowVideoReward(Engine::Lifetime owner, Action success, Action fail, const std::string& where);

  void ShowBanner();
  void HideBanner(const std::string& where);
  void LoadVyxAd();
  /// Rewarded ads are preloaded, so there is nothing to do.
  void LoadVideoReward() {}

 private:
  Engine::Routine Wait3S(bool setConsent);
  void Choose(MediationType type);
  MediationService& GetMediationService();

  static inline Engine::Ref<AdsManager> _instance;
  static inline Engine::Ref<MediationService> _mediationGma, _mediationMax;
  MediationType _mediationType = MediationType::Max;
};
