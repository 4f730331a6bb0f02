#pragma once

#include <functional>

/// Asks for the player's consent to advertising, where the consent service says that it must be asked for.
namespace OrvaneUMP {

/// Ends in exactly one call, with false when a step has failed. A later call replaces the callback of an earlier one.
void ShowConsentForm(std::function<void(bool)> onConsentValidated);

/// Whether the settings must offer the privacy options.
bool RequirePrivacyOptionsForm();
void ShowPrivacyOptionsForm();

}  // namespace OrvaneUMP
