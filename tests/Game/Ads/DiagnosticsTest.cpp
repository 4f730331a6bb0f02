/*
 * Checks how the mediation's raw texts about loaded ads become records with an id and earnings,
 * and how often the crash test raises its error. Texts come from a fake on the Android bridge and
 * earnings from the server's message, matched by instance id.
 */
#include "Game/Ads/Diagnostics/MediationInfo.h"
#include "Game/NetSdk/Config/MediationManager.h"
#include "Platform/Device/Android.h"
#include "Support/GameTest.h"

using namespace OrvaneSDK::MediationInfo;
using testing::ElementsAre;

namespace {

struct Reports : Platform::Android::IronSourceInfo {
  std::string GetAdsInformation() override { return videos; }
  std::string GetInterstitialInformation() override { return interstitials; }
  std::string videos, interstitials;
};

class AdDiagnosticsTest : public GameTest {
 protected:
  AdDiagnosticsTest() { Platform::Android::bridge.ironSourceInfo = reports; }

  // A missing report makes value() throw, which fails the test, while an empty one gives no lines.
  static std::vector<std::string> Lines(const Report& report) {
    std::vector<std::string> lines;
    for (const auto& record : report.value()) lines.push_back(record.ToString());
    return lines;
  }

  std::shared_ptr<Reports> reports = std::make_shared<Reports>();
};

TEST_F(AdDiagnosticsTest, RecordsGetIdsAndEarnings) {
  ExpectError("GetAdsInformation: ");
  const std::string video = R"({"name":"N","available":true,"config":"{\"controllerConfig\":{\"instancesMap\":)"
                            R"({\"rewardedVideo\":[{\"instances\":[\"A\",\"B\"]}]}}}"}$$$)";
  // Records end in $$$. The broken one is logged and skipped without using up an id, so the three
  // good ones take A, B and, with the list used up, default.
  reports->videos = video + "broken$$$$$$" + video + video;
  // Fields are split by ~~~: the second is the name, and the third means available only when it is
  // 1 here, not x. A config without a zone id gives default.
  reports->interstitials = R"(1~~~M~~~x~~~{}$$$2~~~Z~~~1~~~{"zoneId":"B7"})";

  // The server has listed no instances of interstitials.
  TesNet::SCMediationInfo server;
  server.interstitials.emplace();
  auto& instances = server.videos.emplace().instances.emplace(2);
  // Only B has earnings listed, so A reports 0.
  instances[1].tinyPlacement = "B";
  instances[1].eCPM = 2.5;
  MediationManager::Instance().SetMediationInfo(server);

  EXPECT_THAT(Lines(GetVideoAdsInformation()), ElementsAre("N;True;A;0", "N;True;B;2.5", "N;True;default;0"));
  EXPECT_THAT(Lines(GetInterstitialInformation()), ElementsAre("M;False;default;0", "Z;True;B7;0"));
  EXPECT_EQ(GetAvailableInterstitialInformation().value().Name, "Z");
  EXPECT_THAT(PrintAvaiableAds(),
              testing::EndsWith(";default;0\n============ Interstitial ==============\nZ;True;B7;0\n"));
}

TEST_F(AdDiagnosticsTest, AnErrorTextOrAMissingClassGivesNoRecords) {
  ExpectError("MediationInfoJavaAdapterError");
  ExpectError("GetInterstitialInformation: ");
  ExpectError("MediationInfo: ");
  // The same error text gives no report at all for videos, but an empty report for interstitials.
  reports->videos = reports->interstitials = "MediationInfoJavaAdapterError: not started";
  EXPECT_FALSE(GetVideoAdsInformation());
  EXPECT_TRUE(GetInterstitialInformation().value().empty());
  Platform::Android::bridge.ironSourceInfo.reset();
  EXPECT_FALSE(GetAvailableVideoAdsInformation());
}

TEST_F(AdDiagnosticsTest, TheCrashTestLeavesSixtyQuietUpdatesBetweenErrors) {
  std::vector<int64_t> frames;
  // The sink holds a reference to frames, so the old one has to be put back before the test
  // returns.
  const auto sink = Engine::Log::SetSink([&](auto, std::string_view text) {
    if (text.find("Test exception please ignore") != text.npos) frames.push_back(Engine::Time::Frame());
  });
  LoadSceneText("children: [{CrashlyticTest: }]");
  const int64_t start = Engine::Time::Frame();
  RunFrames(200);
  Engine::Log::SetSink(sink);
  // One update raises the error and sixty stay quiet, so errors are 61 frames apart: 1, 62, 123,
  // 184. The next, at 245, is past the 200 frames run.
  EXPECT_THAT(frames, ElementsAre(start + 1, start + 62, start + 123, start + 184));
}

}  // namespace
