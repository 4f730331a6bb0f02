/*
 * Answers consent requests from settings and one stored preference. Update works out the status
 * that the getters read; ShowForm puts up an overlay whose closing sets the status to Obtained and
 * stores that, so a later Update can find it.
 */
#include "Platform/Ads/Consent.h"

#include <fmt/format.h>

#include "Engine/Core/Completions.h"
#include "Platform/Ads/Overlay.h"
#include "Platform/Settings.h"
#include "Platform/Storage/Preferences.h"

namespace Platform::Consent {
namespace {

constexpr std::string_view kObtainedKey = "ConsentObtained";

Status status = Status::Unknown;

Error FailureOf(std::string_view step) {
  // Setting consent.fail to "load", for one, makes LoadForm fail and leaves the other steps alone.
  if (Settings::Text("consent.fail") != step) return std::nullopt;
  return fmt::format("the setting consent.fail is \"{}\"", step);
}

void Answer(Completion completion, const Error& error) {
  Engine::Completions::Post(Engine::kForever, std::bind_front(std::move(completion), error));
}

}  // namespace

void Update(RequestParameters parameters, Completion onUpdated) {
  const Error error = FailureOf("update");
  // Someone too young to consent is not asked.
  const bool asked = Settings::Bool("consent.required") && !parameters.tagForUnderAgeOfConsent;
  // A failed update leaves the earlier status in place. Otherwise, when consent is asked for, a
  // stored key gives Obtained and a missing one Required.
  if (!error)
    status = !asked ? Status::NotRequired : Preferences::HasKey(kObtainedKey) ? Status::Obtained : Status::Required;
  Answer(std::move(onUpdated), error);
}

Status GetStatus() { return status; }

PrivacyOptionsRequirement GetPrivacyOptionsRequirement() {
  if (status == Status::Unknown) return PrivacyOptionsRequirement::Unknown;
  // Obtained also maps to Required, so someone who has agreed can still open the options form.
  return status == Status::NotRequired ? PrivacyOptionsRequirement::NotRequired : PrivacyOptionsRequirement::Required;
}

std::string_view NameOf(Status value) {
  // Has to keep the order of Status, whose value is the index.
  constexpr std::string_view kNames[] = {"Unknown", "NotRequired", "Required", "Obtained"};
  return kNames[static_cast<int>(value)];
}

void LoadForm(Completion onLoaded) { Answer(std::move(onLoaded), FailureOf("load")); }

void ShowForm(Completion onDismissed) {
  if (const Error error = FailureOf("show")) return Answer(std::move(onDismissed), error);
  // The callback is copied, not moved, because the refusal below still needs it.
  const bool shown = Ads::Overlay::Show("ads/ConsentForm", [onDismissed] {
    status = Status::Obtained;
    Preferences::SetInt(kObtainedKey, 1);
    onDismissed(std::nullopt);
  });
  if (!shown) Answer(std::move(onDismissed), "another form or an ad is up");
}

void ShowPrivacyOptionsForm(Completion onDismissed) {
  if (GetPrivacyOptionsRequirement() != PrivacyOptionsRequirement::Required) {
    return Answer(std::move(onDismissed), "no privacy options are required");
  }
  ShowForm(std::move(onDismissed));
}

}  // namespace Platform::Consent
