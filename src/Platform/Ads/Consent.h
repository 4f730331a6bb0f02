#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// The consent service. On a desktop consent is not required unless the setting "consent.required" says so, and the
/// form is a placeholder that leaves the stored consent texts as they are. Every answer comes in a later frame.
namespace Platform::Consent {

enum class Status { Unknown, NotRequired, Required, Obtained };
enum class PrivacyOptionsRequirement { Unknown, NotRequired, Required };

struct RequestParameters {
  bool tagForUnderAgeOfConsent = false;
};

/// The error's text, or nothing when all went well.
using Error = std::optional<std::string>;
using Completion = std::function<void(const Error&)>;

void Update(RequestParameters parameters, Completion onUpdated);
// Both are unknown until an update has succeeded.
Status GetStatus();
PrivacyOptionsRequirement GetPrivacyOptionsRequirement();
std::string_view NameOf(Status status);

void LoadForm(Completion onLoaded);
void ShowForm(Completion onDismissed);
void ShowPrivacyOptionsForm(Completion onDismissed);

}  // namespace Platform::Consent
