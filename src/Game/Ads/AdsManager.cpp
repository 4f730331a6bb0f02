/*
 * Picks one of two mediation services, remembers the pick between launches, and forwards requests
 * to it. InitMediation reuses the saved pick or, without one, lets Wait3S decide from the install
 * referrer; Choose records the result. It should run before any request, since until then requests
 * go to the initial type, Max. GetMediationService creates a service on first use, so the choice
 * has to be made before it is called.
 */
#include "Game/Ads/AdsManager.h"

#include "Engine/Core/Strings.h"
#include "Engine/Time/Clock.h"
#include "Game/Ads/Mediation/GMAService.h"
#include "Game/Ads/Mediation/MaxService.h"
#include "Game/Ads/Referrer/OrvaneAndroidReferrer.h"
#include "Platform/Storage/SaveStore.h"

namespace SaveStore = Platform::SaveStore;

namespace {

constexpr std::string_view kMax = "max";
constexpr std::string_view kAdmob = "admob";
constexpr std::string_view kMaxReferrer = "applovin";
constexpr double kDaysOnMax = 28;
constexpr float kReferrerSeconds = 3;

AdsManager::Action WhileAlive(Engine::Lifetime owner, AdsManager::Action action) {
  // An empty action stays empty instead of becoming a wrapper that would call nothing and throw.
  if (!action) return {};
  return [owner, action = std::move(action)] {
    if (owner.IsAlive()) action();
  };
}

}  // namespace

Engine::Ref<AdsManager> AdsManager::Instance() {
  if (!_instance) {
    _instance = Engine::Object::Create("AdsManager")->Add<AdsManager>();
    // The services are components of this same object, so they live on through scene changes with
    // it.
    _instance->Owner().KeepAcrossScenes();
  }
  return _instance;
}

void AdsManager::InitMediation(bool setConsent) {
  const auto saved = SaveStore::Load<std::string>(_LastMediationInitialized);
  if (saved.empty()) {
    Run(Wait3S(setConsent));
    return;
  }

  // Any saved text that contains "max", in upper or lower case, means Max; everything else means
  // Admob.
  _mediationType = Engine::ToLower(saved).find(kMax) != saved.npos ? MediationType::Max : MediationType::Admob;
  if (_mediationType == MediationType::Max) {
    const Engine::DateTime now = Engine::Clock::Now();
    // A missing date reads as now, which makes 0 days and keeps Max. From 28 full days on, the
    // pick moves to Admob and is saved, so later launches go straight there. Ordinary launches do
    // not call Choose and so do not restart the count.
    if ((now - SaveStore::Load(_LastDateInitialized, now)).TotalDays() >= kDaysOnMax) Choose(MediationType::Admob);
  }
  GetMediationService().Init(setConsent);
}

Engine::Routine AdsManager::Wait3S(bool setConsent) {
  const auto referrer = OrvaneAndroidReferrer::Instance();
  // Each frame's time is taken off this budget, and only while the referrer is still empty; one
  // that is there already costs no wait.
  float budget = kReferrerSeconds;
  while (referrer->GetInstallReferrer().empty() && (budget -= Engine::Time::Delta()) > 0) co_await Engine::NextFrame();

  // After a timeout the text is empty, the search fails, and Admob is chosen.
  const bool steered = referrer->GetInstallReferrer().find(kMaxReferrer) != std::string::npos;
  Choose(steered ? MediationType::Max : MediationType::Admob);
  GetMediationService().Init(setConsent);
}

void AdsManager::Choose(MediationType type) {
  _mediationType = type;
  SaveStore::Save(_LastMediationInitialized, type == MediationType::Max ? kMax : kAdmob);
  // Only a choice of Max is dated, as only Max has a term that runs out.
  if (type == MediationType::Max) SaveStore::Save(_LastDateInitialized, Engine::Clock::Now());
}

MediationService& AdsManager::GetMediationService() {
  if (_mediationType == MediationType::Admob) {
    if (!_mediationGma) _mediationGma = Owner().Add<GMAService>();
    return *_mediationGma;
  }
  if (!_mediationMax) _mediationMax = Owner().Add<MaxService>();
  return *_mediationMax;
}

void AdsManager::ShowInterstitial(const std::string& placementId, Engine::Lifetime owner, Action onSuccess,
                                  Action onFail) {
  MediationService& service = GetMediationService();
  // Without this early return the request would reach a service that has nothing to show; here
  // neither callback is called.
  if (!service.IsInterstitialReady()) return;
  service.ShowInterstitial(placementId, WhileAlive(owner, std::move(onSuccess)), WhileAlive(owner, std::move(onFail)));
}

bool AdsManager::IsRewardedVideoReady() { return GetMediationService().IsRewardedVideoReady(); }

void AdsManager::ShowVideoReward(Engine::Lifetime owner, Action success, Action fail, const std::string& where) {
  if (!IsRewardedVideoReady()) return;
  // Both callbacks are bound to the owner before they are handed on, so the service needs to know
  // nothing of lifetimes.
  GetMediationService().ShowRewardedVideo(where, WhileAlive(owner, std::move(success)),
                                          WhileAlive(owner, std::move(fail)));
}

void AdsManager::ShowBanner() { GetMediationService().ShowBanner(); }

void AdsManager::HideBanner(const std::string& /*where*/) { GetMediationService().HideBanner(false); }

void AdsManager::LoadVyxAd() { GetMediationService().LoadVyxAd(); }
