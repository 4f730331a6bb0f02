/*
 * Translates stored consent texts into the settings that each ad network expects. SetConsent reads
 * the TCF text, the US privacy text and the additional-consent text through GetString, then writes
 * the answers under each network's own keys and types. As nothing is kept, it must be called again
 * after the player changes a choice.
 */
#include "Game/Ads/Consent/ConsentBridge.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Game/Ads/Consent/TCStringParser.h"
#include "Platform/Ads/Networks.h"
#include "Platform/Device/Android.h"
#include "Platform/Storage/Preferences.h"

namespace ConsentBridge {
namespace {

constexpr int kInMobiVendor = 333;
constexpr int kPangleVendor = 986;
constexpr int kDTExchangeVendor = 262;
constexpr std::string_view kEngineAdsProvider = "3234";
// Counted from zero, so in "1YNN" it is the first N, and in "1YYN" the second Y.
constexpr size_t kOptOutOfSalePosition = 2;

const char* AsText(bool value) { return value ? "True" : "False"; }

}  // namespace

std::string GetString(std::string_view key) {
  try {
    // An empty or absent value, a missing bridge and an exception all lead to the same fallback
    // below.
    if (const auto& shared = Platform::Android::bridge.sharedPreferences) {
      if (std::string text = shared->getString(key).value_or(""); !text.empty()) return text;
    }
  } catch (const std::exception& exception) {
    Engine::Log::Warning(
        fmt::format("[ConsentBridge] Android SharedPreferences read failed for {}: {}", key, exception.what()));
  }
  return Platform::Preferences::GetString(key);
}

bool GetDoNotSell() {
  const std::string text = Engine::ToUpper(GetUsPrivacyString());
  // The size is tested first because the text may be empty or cut short, which counts as no
  // opt-out.
  return text.size() > kOptOutOfSalePosition && text[kOptOutOfSalePosition] == 'Y';
}

bool GetAcAllowed(std::string_view networkID) {
  const std::string text = GetAdditionalConsentString();
  const auto fields = Engine::Split(text, '~');
  // Whole entries are compared: "1~43.3234" lists 3234, while "1~43.32345" does not. Text without
  // a '~' has no list, so the answer is no.
  return fields.size() >= 2 && std::ranges::count(Engine::Split(fields[1], '.'), networkID) > 0;
}

void SetConsent() {
  using Platform::Ads::Networks::Set;
  using TCStringParser::AllowsPersonalisedAds;
  using enum Platform::Ads::Networks::Network;

  // A missing or malformed text parses to no consents, so every answer drawn from it below is a
  // refusal.
  const TCString tcf = TCStringParser::Parse(GetTcfString());
  const bool doNotSell = GetDoNotSell();

  Set(InMobi, "GDPRConsent",
      Engine::Value::Map{{"gdpr_consent_available", AsText(AllowsPersonalisedAds(tcf, kInMobiVendor))}, {"gdpr", "1"}});
  Set(IronSource, "do_not_sell", AsText(doNotSell));
  Set(Liftoff, "CCPAStatus", doNotSell);
  Set(Pangle, "GDPRConsent", AllowsPersonalisedAds(tcf, kPangleVendor) ? 1 : 0);
  Set(Pangle, "PAConsent", doNotSell ? 1 : 0);
  // This network is looked up by provider number in the additional-consent text and not by TCF
  // vendor number, but the ad purposes must be granted all the same.
  Set(EngineAds, "gdpr.consent", TCStringParser::HasAdPurposes(tcf) && GetAcAllowed(kEngineAdsProvider));
  Set(EngineAds, "privacy.consent", !doNotSell);
  Set(DTExchange, "GDPRConsent", AllowsPersonalisedAds(tcf, kDTExchangeVendor));
  Set(DTExchange, "GDPRConsentString", GetTcfString());
  Set(DTExchange, "CCPAString", GetUsPrivacyString());
}

}  // namespace ConsentBridge
