#pragma once

#include <string>
#include <string_view>

/// Reads the consent texts that the consent service has stored, and tells each ad network what they mean for it.
/// Nothing is cached, and a missing text reads as empty.
namespace ConsentBridge {

inline constexpr std::string_view _KEY_TCF = "IABTCF_TCString";
inline constexpr std::string_view _KEY_AC = "IABTCF_AddtlConsent";
inline constexpr std::string_view _KEY_USP = "IABUSPrivacy_String";

/// From Android's shared preferences, or failing that from the game's own.
std::string GetString(std::string_view key);
inline std::string GetTcfString() { return GetString(_KEY_TCF); }
inline std::string GetAdditionalConsentString() { return GetString(_KEY_AC); }
inline std::string GetUsPrivacyString() { return GetString(_KEY_USP); }

bool GetDoNotSell();
/// Whether the additional-consent text lists that provider.
bool GetAcAllowed(std::string_view networkID);

void SetConsent();

}  // namespace ConsentBridge
