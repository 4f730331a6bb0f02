#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Game/Ads/Consent/TCString.h"

/// Reads the core segment of a TCF 2 consent string, as far as its vendor consents.
namespace TCStringParser {

inline constexpr int PurposeStoreAccess = 1;
inline constexpr int PurposePersonalisedAds = 4;

/// A text that is empty, not base64url or cut short gives no consent at all.
TCString Parse(std::string_view tcString);
/// Throws `std::invalid_argument`.
std::vector<uint8_t> Base64UrlDecode(std::string_view input);

/// Whether both of the purposes that personalised ads need have consent.
bool HasAdPurposes(const TCString& tcf);
bool AllowsPersonalisedAds(const TCString& tcf, int vendorId);

}  // namespace TCStringParser
