// Any text as the consent string that the consent form leaves, and the questions that the ads ask of it.

#include "Game/Ads/Consent/TCStringParser.h"
#include "Target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TCString consent = TCStringParser::Parse(Fuzz::Text(data, size));
  (void)TCStringParser::HasAdPurposes(consent);
  // A vendor id from the input, which may be out of range.
  const int vendor = size >= 2 ? (data[0] << 8 | data[1]) - 256 : -1;
  (void)TCStringParser::AllowsPersonalisedAds(consent, vendor);
  return 0;
}
