/*
 * Checks the way of a player's consent from stored text to the ad networks. The parser turns a
 * consent string into purposes and vendors, the bridge reads the other privacy strings from
 * preferences, and the scene's step shows the form, tells each network its part and then starts
 * the ads. The order matters: nothing may be told while the form is open, and ads start last.
 * Settings choose whether a form is required and which of its steps fails.
 */
#include "Engine/Core/Json.h"
#include "Game/Ads/Consent/ConsentBridge.h"
#include "Game/Ads/Consent/OrvaneUMP.h"
#include "Game/Ads/Consent/TCStringParser.h"
#include "Game/Ads/InitMediation.h"
#include "Platform/Ads/Overlay.h"
#include "Platform/Analytics/Recorder.h"
#include "Platform/Device/Android.h"
#include "Platform/Settings.h"
#include "Platform/Storage/Files.h"
#include "Support/GameTest.h"

using namespace Platform;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Purposes 1 and 4; vendors 260 to 263, and 333.
const std::string kRanges = "CAAAAAAAAAAAAAAAAAAAAAAAAJAAAAAAAAAACmwAoCCAIOAU0A";

class ConsentTest : public GameTest {
 protected:
  // Name and parameters are joined without a separator, so an event with no parameters reads as
  // ads_start{}.
  static std::vector<std::string> Told() {
    std::vector<std::string> told;
    for (const auto& record : Analytics::Recorder::Recent())
      told.push_back(record.name + Engine::ToJson(record.parameters));
    return told;
  }
};

TEST_F(ConsentTest, ReadsStringsFromAnIndependentEncoder) {
  const struct {
    const char* text;
    std::vector<int> purposes, vendors;
  } cases[] = {
      {"CQv1iMAQv1iMAEsACAENCWCgAJAAAAAAAAAAAKmkICAAAAAA.YAAAAAAAAAAA", {1, 4}, {2, 3, 5, 8, 13, 21}},
      {"CQv1iMAQv1iMAEsACAENCWCgAPJAAAAAAAAAHtQA4CCAIOAU0B7QAAAAAAAA.YAAAAAAAAAAA",
       {1, 2, 3, 4, 7, 10},
       {260, 261, 262, 263, 333, 986}},
      {"CQv1iMAQv1iMAEsACAENCWCgAKAAAAAAAAAACmwAQCmgAAAA.YAAAAAAAAAAA", {1, 3}, {333}},
      {"CQv1iMAQv1iMAEsACAENCWCgAAAAAAAAAAAAAAAAAAAA.YAAAAAAAAAAA", {}, {}},
  };
  // The whole result is compared, so a purpose or vendor too many fails as surely as one that is
  // absent.
  for (const auto& [text, purposes, vendors] : cases) {
    TCString expected;
    for (int purpose : purposes) expected.PurposeConsents[purpose] = true;
    for (int vendor : vendors) expected.AddVendor(vendor);
    EXPECT_TRUE(TCStringParser::Parse(text) == expected) << text;
  }
  // Strings of a public encoder, kept as data; tests/peers/consent makes them.
  const Engine::Value made = Engine::ParseJson(Platform::Files::Read("tests/Game/Ads/consent-strings.json").value());
  // The path is relative, so the tests have to run from the folder that holds tests. The minimum
  // keeps an emptied list from passing with nothing checked.
  ASSERT_GE(made.Items().size(), 5u);
  for (const Engine::Value& entry : made.Items()) {
    TCString expected;
    for (const Engine::Value& purpose : entry["purposes"].Items()) expected.PurposeConsents[purpose.AsInt()] = true;
    for (const Engine::Value& vendor : entry["vendors"].Items()) expected.AddVendor(vendor.AsInt());
    EXPECT_TRUE(TCStringParser::Parse(entry["text"].AsText()) == expected) << entry["text"].AsText();
  }
  // Both strings name vendor 333, but the second grants only purposes 1 and 3. Being listed is not
  // enough for a vendor without the purposes.
  EXPECT_TRUE(TCStringParser::AllowsPersonalisedAds(TCStringParser::Parse(cases[1].text), 333));
  EXPECT_FALSE(TCStringParser::AllowsPersonalisedAds(TCStringParser::Parse(cases[2].text), 333));
  // In the URL alphabet the three characters are 62, 63 and 60, which make 18 bits: 11111011,
  // 11111111 and two left over. The spare bits give no byte.
  EXPECT_THAT(TCStringParser::Base64UrlDecode("-_8"), ElementsAre(0xfb, 0xff));
}

TEST_F(ConsentTest, BadStringsGiveNoConsent) {
  // Cut at any length, from empty to one character short, the string must give the empty consent
  // and not the part that was read so far.
  for (size_t length = 0; length < kRanges.size(); ++length) {
    EXPECT_TRUE(TCStringParser::Parse(kRanges.substr(0, length)) == TCString()) << length;
  }
  // The literal with the byte 0xff is split in two because A is a hex digit too and would be read
  // as part of the escape.
  for (const std::string& text : {"!" + kRanges.substr(1),
                                  kRanges + "\xff"
                                            "A",
                                  "." + kRanges, std::string("====")}) {
    EXPECT_TRUE(TCStringParser::Parse(text) == TCString()) << text;
  }
}

TEST_F(ConsentTest, ReadsDoNotSellAndAdditionalConsent) {
  // The third character decides, in either case: 1YYN has Y there and 1YNN has N. A text too short
  // to have one counts as no.
  for (const auto& [text, expected] :
       {std::pair{"1YYN", true}, {"1YyN", true}, {"1YNN", false}, {"1Y", false}, {"", false}}) {
    Preferences::SetString("IABUSPrivacy_String", text);
    EXPECT_EQ(ConsentBridge::GetDoNotSell(), expected) << text;
  }
  // The id must match a whole entry between the dots, so 13234 does not count for 3234. Ids after
  // the ~dv. part do not count either, and that part may be absent.
  for (const auto& [text, expected] : {std::pair{"2~3234.56~dv.", true},
                                       {"2~3234", true},
                                       {"2~13234.56", false},
                                       {"2~56~dv.3234", false},
                                       {"1", false},
                                       {"", false}}) {
    Preferences::SetString("IABTCF_AddtlConsent", text);
    EXPECT_EQ(ConsentBridge::GetAcAllowed("3234"), expected) << text;
  }
}

TEST_F(ConsentTest, SharedPreferencesComeFirstUnlessEmptyOrBroken) {
  struct Shared : Android::SharedPreferences {
    std::optional<std::string> getString(std::string_view key) override {
      // Stands for a device read that throws. The bridge must log it and fall back on the game's
      // own value, as it does for an empty answer.
      if (key == "broken") throw std::runtime_error("no activity");
      return key == "set" ? "shared" : "";
    }
  };
  Android::bridge.sharedPreferences = std::make_shared<Shared>();
  for (const auto& [key, expected] : {std::pair{"set", "shared"}, {"empty", "own"}, {"broken", "own"}}) {
    Preferences::SetString(key, "own");
    EXPECT_EQ(ConsentBridge::GetString(key), expected);
  }
  EXPECT_TRUE(Logged("read failed for broken: no activity"));
}

TEST_F(ConsentTest, NetworksAreToldAfterTheFormAndBeforeAdsStart) {
  Settings::Set("consent.required", "true");
  // These strings are in place before the form opens, yet none may be passed on in the five
  // seconds that it stays open.
  Preferences::SetString("IABTCF_TCString", kRanges);
  Preferences::SetString("IABTCF_AddtlConsent", "2~56.3234~dv.");
  Preferences::SetString("IABUSPrivacy_String", "1YYN");
  LoadSceneText("children: [{InitMediation: }]");
  RunSeconds(5);
  EXPECT_THAT(Told(), IsEmpty());

  The<Ads::Overlay>()->Close();
  // Long enough for the three second wait before a mediation is chosen, so that ads_start is
  // recorded too.
  RunSeconds(3.2);
  EXPECT_THAT(Told(),
              ElementsAre(R"(InMobi{"GDPRConsent":{"gdpr_consent_available":"True","gdpr":"1"}})",
                          R"(IronSource{"do_not_sell":"True"})", R"(Liftoff{"CCPAStatus":true})",
                          R"(Pangle{"GDPRConsent":0})", R"(Pangle{"PAConsent":1})", R"(EngineAds{"gdpr.consent":true})",
                          R"(EngineAds{"privacy.consent":false})", R"(DTExchange{"GDPRConsent":true})",
                          R"(DTExchange{"GDPRConsentString":")" + kRanges + R"("})",
                          R"(DTExchange{"CCPAString":"1YYN"})", "ads_start{}"));

  EXPECT_TRUE(OrvaneUMP::RequirePrivacyOptionsForm());
  // The first form is closed by now, so the overlay found below is the one opened here.
  OrvaneUMP::ShowPrivacyOptionsForm();
  EXPECT_TRUE(The<Ads::Overlay>());
}

TEST_F(ConsentTest, TheStepAlwaysEndsInOneCall) {
  ExpectError("OnConsentInfoUpdated === Error");
  ExpectError("ConsentForm load error");
  for (const auto& [failing, expected] : {std::pair{"update", false}, {"load", false}, {"show", false}, {"", true}}) {
    // The three failures need a form to be required. The last case requires none, and so succeeds
    // without anyone closing a form.
    Settings::Set("consent.required", expected ? "false" : "true");
    Settings::Set("consent.fail", failing);
    std::vector<bool> calls;
    // The callback writes to this round's own list, so it has to arrive within the ten frames. It
    // must not come from inside the call either.
    OrvaneUMP::ShowConsentForm([&](bool validated) { calls.push_back(validated); });
    EXPECT_THAT(calls, IsEmpty());
    RunFrames(10);
    EXPECT_THAT(calls, ElementsAre(expected)) << failing;
  }
  // Rests on the last case, which left the form not required.
  EXPECT_FALSE(OrvaneUMP::RequirePrivacyOptionsForm());
}

}  // namespace
