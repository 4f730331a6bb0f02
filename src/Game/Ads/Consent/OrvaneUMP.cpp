/*
 * Runs the consent dialogue as a chain of callbacks: update the information, load a form if
 * consent is required, show it, and report through Finish. Each failure is logged and ends the
 * chain with false. The one stored callback is shared by the whole chain, while the privacy
 * options form runs apart from it.
 */
#include "Game/Ads/Consent/OrvaneUMP.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Platform/Ads/Consent.h"

namespace Consent = Platform::Consent;

namespace OrvaneUMP {
namespace {

std::function<void(bool)> _onConsentValidated;

void Finish(bool validated) {
  // Called through a copy, because the callback may itself call ShowConsentForm, which would
  // replace the stored function while it runs.
  if (const auto callback = _onConsentValidated) callback(validated);
}

void OnFormEnded(const Consent::Error& error) {
  if (error) Engine::Log::Error("OrvaneUMP > OnConsentInfoUpdated === ConsentForm load error: " + *error);
  Finish(!error);
}

void OnFormLoaded(const Consent::Error& error) {
  // A failed load takes the same way out as a failed form, so it is logged and reported once.
  if (error) return OnFormEnded(error);
  Consent::ShowForm(OnFormEnded);
}

void OnConsentInfoUpdated(const Consent::Error& error) {
  if (error) {
    Engine::Log::Error("OrvaneUMP > OnConsentInfoUpdated === Error: " + *error);
    Finish(false);
  } else if (Consent::GetStatus() == Consent::Status::Required) {
    Consent::LoadForm(OnFormLoaded);
  } else {
    Engine::Log::Info(
        fmt::format("OrvaneUMP > OnConsentInfoUpdated === ConsentStatus: {}", NameOf(Consent::GetStatus())));
    // True means that no step failed, not that the player agreed; what was agreed to has to be
    // read from the consent texts.
    Finish(true);
  }
}

}  // namespace

void ShowConsentForm(std::function<void(bool)> onConsentValidated) {
  // Stored before the update begins, so it is in place however soon the answer comes.
  _onConsentValidated = std::move(onConsentValidated);
  Consent::Update({.tagForUnderAgeOfConsent = false}, OnConsentInfoUpdated);
}

bool RequirePrivacyOptionsForm() {
  return Consent::GetPrivacyOptionsRequirement() == Consent::PrivacyOptionsRequirement::Required;
}

void ShowPrivacyOptionsForm() {
  Consent::ShowPrivacyOptionsForm([](const Consent::Error& error) {
    if (error) Engine::Log::Info("OrvaneUMP > ShowPrivacyOptionsForm === Error: " + *error);
  });
}

}  // namespace OrvaneUMP
