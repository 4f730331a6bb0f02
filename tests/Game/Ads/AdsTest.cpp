/*
 * Drives the ads facade from a saved or missing choice of mediation through to the callbacks of a
 * shown ad, while settings decide whether ads start, fill or show. A test gets a mediation
 * started, usually with Start, asks for ads through the facade or the service beneath it, and
 * closes the overlay. Callbacks append a word to one shared list, so their number and order can
 * both be checked, and the analytics recorder holds what was reported. Many results arrive some
 * frames later, so a test has to run frames before it looks.
 */
#include "Engine/Core/Json.h"
#include "Engine/Input/Input.h"
#include "Game/Ads/AdsManager.h"
#include "Game/Ads/Mediation/GMAService.h"
#include "Game/Ads/Mediation/ServiceLocator.h"
#include "Platform/Ads/Overlay.h"
#include "Platform/Analytics/Recorder.h"
#include "Platform/Settings.h"
#include "Support/GameTest.h"

using namespace Engine;
using namespace Platform;
using testing::ElementsAre;
using testing::IsEmpty;
using Type = AdsManager::MediationType;

namespace {

// The choice is stored as text, and its age is counted from the date under the second key.
constexpr auto kChoice = "last_mediation_initialized";
constexpr auto kDate = "last_date_initialized";

class AdsTest : public GameTest {
 protected:
  // AskForReward looks this object up by name, so it has to be in the scene first.
  AdsTest() { LoadSceneText("children: [{name: Screen}]"); }

  static AdsManager& Facade() { return *AdsManager::Instance(); }
  // The choice has to be in the store before InitMediation, which picks the service by it. After
  // the three frames a first rewarded ad is ready, if ads fill.
  static void Start(const char* choice = "admob") {
    SaveStore::Save(kChoice, choice);
    Facade().InitMediation(true);
    RunFrames(3);
  }
  // Only the pointer is kept, so the text has to outlive the ad, as a literal does.
  AdsManager::Action Note(const char* call) {
    return [this, call] { calls.push_back(call); };
  }
  void AskForReward() { Facade().ShowVideoReward(Named("Screen"), Note("paid"), Note("failed"), "revive"); }
  // Needs an ad on the screen. The callbacks of a closed ad come within the two frames run here.
  static void CloseAd() {
    The<Ads::Overlay>()->Close();
    RunFrames(2);
  }
  // Parameters are given as JSON text, so one comparison covers names, values and their order.
  static std::vector<std::string> Recorded(std::string_view name) {
    std::vector<std::string> found;
    for (const auto& record : Analytics::Recorder::Recent()) {
      if (record.name == name) found.push_back(ToJson(record.parameters));
    }
    return found;
  }

  std::vector<std::string> calls;
};

TEST_F(AdsTest, ASavedChoiceOfMaxLastsFourWeeks) {
  const struct {
    const char* saved;
    std::optional<int> hoursAgo;
    Type type;
    const char* savedAfter;
  } cases[] = {{"max", {}, Type::Max, "max"},
               {"MAX", 28 * 24 - 1, Type::Max, "MAX"},
               {"max", 28 * 24, Type::Admob, "admob"},
               {"other", 0, Type::Admob, "other"}};
  // The cases share one store and run in order; the first starts without a date. 28 * 24 is 672
  // hours: at 671 the choice still holds, at 672 it has lapsed and admob is saved over it. Letter
  // case does not matter, and an unknown word gives admob but stays in the store.
  for (const auto& [saved, hoursAgo, type, savedAfter] : cases) {
    if (hoursAgo) SaveStore::Save(kDate, Clock::Now() - TimeSpan::FromHours(*hoursAgo));
    Start(saved);
    EXPECT_EQ(Facade().ChosenType(), type) << saved;
    EXPECT_EQ(SaveStore::Load<std::string>(kChoice), savedAfter);
  }
  EXPECT_EQ(Recorded("ads_start").size(), 2u) << "once for each service";
}

TEST_F(AdsTest, TheReferrerMustMatchInCase) {
  // With these capitals the source does not select the other service: admob is saved within five
  // frames, and no date with it.
  Settings::Set("ads.referrer", "utm_source=AppLovin");
  Facade().InitMediation(true);
  RunFrames(5);
  EXPECT_EQ(SaveStore::Load<std::string>(kChoice), "admob");
  EXPECT_FALSE(SaveStore::Exists(kDate));
}

TEST_F(AdsTest, WithoutConsentOrReferrerAdmobIsChosenAfterThreeScaledSeconds) {
  ExpectError("OnConsentInfoUpdated === Error");
  Settings::Set("consent.fail", "update");
  // At scale 0 the wait does not advance, however long the test runs. After that nothing is chosen
  // at 2.9 seconds, and admob is at 3.1.
  Time::SetScale(0);
  LoadSceneText("children: [{name: Screen, InitMediation: }]");
  RunSeconds(5);
  Time::SetScale(1);
  RunSeconds(2.9);
  EXPECT_FALSE(SaveStore::Exists(kChoice));
  EXPECT_FALSE(Facade().IsRewardedVideoReady());
  RunSeconds(0.2);
  EXPECT_EQ(SaveStore::Load<std::string>(kChoice), "admob");
  AskForReward();
  CloseAd();
  EXPECT_THAT(calls, ElementsAre("paid"));
}

TEST_F(AdsTest, AFailedStartIsTriedAgainWithTheConsent) {
  ExpectError("initialization failed");
  Settings::Set("ads.failToStart", "true");
  // The scale stays at 0 to the end, so the retries have to run on unscaled time.
  Time::SetScale(0);
  Start();
  RunSeconds(0.7);
  Settings::Set("ads.failToStart", "false");
  EXPECT_FALSE(Facade().IsRewardedVideoReady());
  RunSeconds(2);
  // The consent is handed over again with each try, so these records count the tries.
  EXPECT_EQ(Recorded("InMobi").size(), 3u);
  EXPECT_TRUE(Facade().IsRewardedVideoReady());
}

TEST_F(AdsTest, ARewardIsPaidOnceOnCloseAndReported) {
  // 12345 micros are 0.012345 dollars. A float holds that only roughly, hence the longer digits in
  // both reports.
  Settings::Set("ads.valueMicros", "12345");
  Start();
  AskForReward();
  RunSeconds(2);
  EXPECT_THAT(calls, IsEmpty());
  // CloseAd closes the same ad again with no frame in between, and the reward must still be paid
  // once.
  The<Ads::Overlay>()->Close();
  CloseAd();
  EXPECT_THAT(calls, ElementsAre("paid"));
  EXPECT_THAT(Recorded("ad_impression"),
              ElementsAre(R"({"ad_platform":"admob","ad_source":"Placeholder","ad_unit_name":"rewarded",)"
                          R"("ad_format":"Reward","currency":"USD","value":0.01234500017017126})"));
  EXPECT_THAT(Recorded("ad_revenue"),
              ElementsAre(R"({"monetization_network":"admob","mediation_network":"GoogleAdMob","currency":"USD",)"
                          R"("revenue":0.01234500017017126,"ad_unit":"rewarded","ad_type":"Reward"})"));

  // Seven more rewards make eight in all, more than five held ads could serve without a refill.
  for (int i = 0; i < 7; ++i) {
    AskForReward();
    CloseAd();
  }
  EXPECT_EQ(calls.size(), 8u) << "the buffer of five refills";
}

TEST_F(AdsTest, NoFillCallsNothingBackAndAFailureToShowCallsFail) {
  Settings::Set("ads.fill", "false");
  Start();
  AskForReward();
  Facade().ShowInterstitial("", kForever, Note("closed"), Note("failed"));
  // A request that found no ad is not kept for later: filling again brings neither of them back.
  Settings::Set("ads.fill", "true");
  RunFrames(5);
  EXPECT_THAT(calls, IsEmpty());

  Settings::Set("ads.failToShow", "true");
  AskForReward();
  // The failure is told in a later frame, never from inside the call.
  EXPECT_THAT(calls, IsEmpty());
  RunFrames(5);
  EXPECT_THAT(calls, ElementsAre("failed"));
  Facade().ShowInterstitial("", kForever, Note("closed"), Note("interstitial failed"));
  RunFrames(5);
  EXPECT_THAT(calls, ElementsAre("failed", "interstitial failed"));
  EXPECT_THAT(Recorded("ad_impression"), IsEmpty());
}

TEST_F(AdsTest, TheOtherMediationPaysARewardAndPreloadsTheNext) {
  Start("max");
  AskForReward();
  CloseAd();
  EXPECT_THAT(calls, ElementsAre("paid"));
  EXPECT_TRUE(Facade().IsRewardedVideoReady());
}

TEST_F(AdsTest, AdsHeldWhenTheNetworkRunsDryAreNoLongerOffered) {
  Start();
  ASSERT_TRUE(Facade().IsRewardedVideoReady());
  AskForReward();
  Settings::Set("ads.fill", "false");  // before the refill that the shown ad asked for
  CloseAd();
  RunFrames(3);
  EXPECT_TRUE(Logged("was exhausted"));
  // A refill that finds nothing withdraws the ads already held as well, so the next request shows
  // nothing and calls nothing.
  EXPECT_FALSE(Facade().IsRewardedVideoReady());
  AskForReward();
  RunFrames(3);
  EXPECT_THAT(calls, ElementsAre("paid"));
}

TEST_F(AdsTest, AnAdHoldsTheGameAndOutlivesTheScreenThatAskedForIt) {
  Start();
  AskForReward();
  const double shownAt = Time::Now();
  // The object that asked goes with its scene while the ad stays up, so closing the ad pays
  // nobody.
  LoadSceneText("children: [{name: Other}]");
  // A scale set during the ad must not start the clock again, and the back button must not reach
  // the game.
  Time::SetScale(1);
  Input::Feed::PressBack();
  RunFrames();
  EXPECT_FALSE(Input::BackWentDown());
  EXPECT_EQ(Time::Now(), shownAt);
  CloseAd();
  EXPECT_GT(Time::Now(), shownAt);
  EXPECT_THAT(calls, IsEmpty());
}

TEST_F(AdsTest, TheServiceFallsBackOnAnInterstitial) {
  Settings::Set("ads.rewarded.fill", "false");
  Start();
  // This goes past the facade. Here a request that nothing can fill calls its failure at once,
  // where the facade stays silent.
  const auto service = ServiceLocator::Resolve<GMAService>();
  service->ShowRewardedVideo("", Note("paid"), Note("failed"));
  CloseAd();
  EXPECT_EQ(Recorded("interstitial").size(), 1u);
  Settings::Set("ads.fill", "false");
  service->ShowRewardedVideo("", Note("paid"), Note("failed"));
  EXPECT_THAT(calls, ElementsAre("paid", "failed"));
}

TEST_F(AdsTest, TheBannerIsRetriedAndShowsOnlyWhenAskedFor) {
  ExpectError("Banner view failed to load");
  Settings::Set("ads.banner.fill", "false");
  Start("max");
  Facade().ShowBanner();
  Settings::Set("ads.banner.fill", "true");
  // The request made without fill is still open, so a retry brings the banner with no second call.
  RunSeconds(1.2);
  EXPECT_TRUE(Scenes::FindObject("AdBanner"));
  EXPECT_THAT(Recorded("ad_impression"), ElementsAre(testing::HasSubstr(R"("ad_format":"Banner")")));
  Facade().HideBanner("");
  EXPECT_FALSE(Scenes::FindObject("AdBanner"));
}

TEST_F(AdsTest, TheClosedLibrarysAdFollowsTheReward) {
  // Writes to the same list as the ad callbacks, which puts the library's calls and the reward in
  // one order.
  struct Library : Android::VyxLibrary {
    explicit Library(std::vector<std::string>& calls) : calls(calls) {}
    void Init(const std::string& id, int seconds, bool reload, bool mute, bool dismiss) override {
      calls.push_back(ToJson(Value::List{id, seconds, reload, mute, dismiss}));
    }
    void SetVyxListener(std::shared_ptr<Android::OnVyxLoadListener>) override { calls.push_back("listen"); }
    void LoadAd() override { calls.push_back("load"); }
    void ShowAd(std::shared_ptr<Android::OnVyxCompletedListener>) override { calls.push_back("show"); }
    bool IsAdReady() override { return true; }
    bool IsAdLoading() override { return false; }
    std::vector<std::string>& calls;
  };
  // With no library on the bridge the callback still comes, with an empty message.
  VyxAd().ShowAd([&](const std::string& message) { calls.push_back("absent" + message); });

  // Set before Start, so that the library is initialised, loaded and listened to ahead of the
  // reward. Its own ad is shown only once the reward is paid.
  Android::bridge.newVyxAd = [&] { return std::make_shared<Library>(calls); };
  Settings::Set("ads.vyx.unitId", "unit");
  Start();
  AskForReward();
  CloseAd();
  EXPECT_THAT(calls, ElementsAre("absent", R"(["unit",5,true,false,true])", "load", "listen", "paid", "show"));
}

}  // namespace
