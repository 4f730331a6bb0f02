#include <fmt/format.h>

#include "Engine/Core/Json.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/OfferWall/MissionHandler.h"
#include "Game/OfferWall/MissionInClientsController.h"
#include "Game/OfferWall/OfferWallController.h"
#include "Game/OfferWall/OfferWallListenner.h"
#include "Game/OfferWall/RestAPIClient.h"
#include "Platform/Net/Http.h"
#include "Platform/Settings.h"
#include "Platform/Storage/Preferences.h"
#include "Support/PeerTest.h"

namespace {

namespace Preferences = Platform::Preferences;

/// A client that knows its device, against the peer's offerwall backend.
class OfferWallTest : public PeerTest {
 protected:
  OfferWallTest() {
    Platform::Settings::Set("offerwall.host", peer.Url("http"));
    Preferences::SetString("GAID", "device-1");
    RestAPIClient::WhenHasOfferWall.Subscribe(Engine::kForever, [this](bool has) { available.push_back(has); });
    client = RestAPIClient::Instance();
  }

  /// The first query, which also makes the offerwall when there is none.
  void Start() const { client->FirstRequestToServer(); }

  /// Lets the replies of the requests made so far come in, and those of the requests that they lead to.
  static void Settle() {
    ASSERT_TRUE(RunUntil([] { return Platform::Http::Unanswered() == 0; }));
  }

  void Respond(const std::string& method, const std::string& pattern, const std::string& reply) const {
    peer.Ask(fmt::format("respond {} {} {}", method, pattern, reply));
  }
  size_t Requests(const std::string& method) const {
    size_t count = 0;
    const Engine::Value requests = peer.Ask("requests");
    for (const Engine::Value& request : requests.Items()) count += request["method"].AsText() == method;
    return count;
  }

  Engine::Ref<RestAPIClient> client;
  std::vector<bool> available;
};

TEST_F(OfferWallTest, AFirstQueryCreatesTheOfferWallAndAsksAgainInTheBackground) {
  Start();
  ASSERT_TRUE(RunUntil([&] { return !available.empty(); }));
  // Nothing is installed on a desktop, so every game has something to offer.
  EXPECT_EQ(available, std::vector{true});
  const Engine::Value walls = peer.Ask("offerwall walls");
  EXPECT_EQ(walls.Items().at(0)["device"].AsText(), "device-1");
  EXPECT_TRUE(client->appInfo.empty());  // the background mode loads no games
}

TEST_F(OfferWallTest, AFullLoadGroupsMissionsByGameAndFetchesOneIconEach) {
  Start();
  ASSERT_TRUE(RunUntil([&] { return !available.empty(); }));
  std::vector<int> icons;
  RestAPIClient::OnIconLoaded.Subscribe(Engine::kForever,
                                        [&](int index, const Engine::Sprite&) { icons.push_back(index); });
  client->GetOfferWallInfo(false);
  ASSERT_TRUE(RunUntil([&] { return icons.size() == 2; }));
  ASSERT_EQ(client->appInfo.size(), 2u);
  EXPECT_EQ(client->numberOfMissionEachApp, (std::vector{2, 1}));
  EXPECT_EQ(client->appInfo[0].missions[1].code, "level5");
  EXPECT_TRUE(client->appInfo[1].icon);
}

// A picture that does not come leaves its game without an icon; the next game's still comes.
TEST_F(OfferWallTest, AFailedIconLeavesNoIcon) {
  Start();
  ASSERT_TRUE(RunUntil([&] { return !available.empty(); }));
  Respond("GET", "skyline\\.png$", R"({"status": 404, "body": "gone"})");
  std::vector<int> icons;
  RestAPIClient::OnIconLoaded.Subscribe(Engine::kForever,
                                        [&](int index, const Engine::Sprite&) { icons.push_back(index); });
  client->GetOfferWallInfo(false);
  ASSERT_TRUE(RunUntil([&] { return !icons.empty(); }));
  EXPECT_EQ(icons, std::vector{1});
  EXPECT_FALSE(client->appInfo[0].icon);
  EXPECT_TRUE(client->appInfo[1].icon);
}

// An icon that comes after the list was loaded again belongs to the earlier games: it is dropped, not shown.
TEST_F(OfferWallTest, AnIconOfAnEarlierLoadIsDropped) {
  Start();
  ASSERT_TRUE(RunUntil([&] { return !available.empty(); }));
  peer.Ask("offerwall iconDelay 1");
  client->GetOfferWallInfo(false);
  ASSERT_TRUE(RunUntil([&] {
    const Engine::Value requests = peer.Ask("requests");
    for (const Engine::Value& request : requests.Items())
      if (request["url"].AsText().find("/offerwall-icons/") != std::string::npos) return true;
    return false;
  }));
  // The reload's own first icon fails, so whatever icon the first game ends with came from the earlier load.
  peer.Ask("offerwall iconDelay 0");
  Respond("GET", "skyline\\.png$", R"({"status": 404})");
  std::vector<int> icons;
  RestAPIClient::OnIconLoaded.Subscribe(Engine::kForever,
                                        [&](int index, const Engine::Sprite&) { icons.push_back(index); });
  client->GetOfferWallInfo(false);
  ASSERT_TRUE(RunUntil([&] { return !icons.empty(); }));
  Settle();  // past the earlier load's slow icon
  EXPECT_EQ(icons, std::vector{1});
  ASSERT_EQ(client->appInfo.size(), 2u);
  EXPECT_FALSE(client->appInfo[0].icon);
  EXPECT_TRUE(client->appInfo[1].icon);
}

// A reply that is not the backend's record, or a success without its offerwall, counts as a failed query.
TEST_F(OfferWallTest, AFailedQueryHidesTheButtonAndKeepsTheLastGames) {
  Start();
  ASSERT_TRUE(RunUntil([&] { return !available.empty(); }));
  client->GetOfferWallInfo(false);
  ASSERT_TRUE(RunUntil([&] { return client->appInfo.size() == 2; }));
  for (const char* reply : {R"({"status": 500})", R"({"body": "<html>no</html>"})", R"({"body": {"code": 1}})",
                            R"({"body": {"code": "one"}})", R"({"body": {"code": 104, "message": "no source"}})"}) {
    SCOPED_TRACE(reply);
    Respond("GET", "/device/", reply);
    available.clear();
    client->GetOfferWallInfo(false);
    Settle();
    EXPECT_THAT(available, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(false)));
    EXPECT_EQ(client->appInfo.size(), 2u);
  }
}

TEST_F(OfferWallTest, ACreateThatKeepsFailingIsTriedABoundedNumberOfTimes) {
  Respond("GET", "/device/", R"({"body": {"code": 103}})");
  Respond("POST", "offerwall-clients$", R"({"body": {"code": 103}})");
  Start();
  Settle();
  EXPECT_EQ(Requests("POST"), static_cast<size_t>(RestAPIClient::kCreateAttempts));
}

TEST_F(OfferWallTest, AReportIsDeliveredUnlessItsReplySaysOtherwise) {
  const struct {
    const char* reply;
    bool delivered;
  } cases[] = {
      {R"({"body": {"code": 1}})", true},        {R"({"body": "thanks"})", true},
      {R"({"body": {"status": "ok"}})", true},   {R"({"body": {"code": 105, "message": "not yet"}})", false},
      {R"({"body": {"code": "later"}})", false}, {R"({"status": 503})", false},
  };
  Start();
  Settle();
  for (const auto& [reply, delivered] : cases) {
    SCOPED_TRACE(reply);
    Respond("PUT", "/mission/completed$", reply);
    std::vector<std::string> reports;
    const auto subscription = RestAPIClient::OnMissionCompletePutSuccess.Subscribe(
        Engine::kForever, [&](const std::string& code) { reports.push_back(code); });
    client->PutMissionComplete("level1");
    Settle();
    EXPECT_EQ(reports.size(), delivered ? 1u : 0u);
    RestAPIClient::OnMissionCompletePutSuccess.Unsubscribe(subscription);
  }
}

// The panel may be closed before the reply: the claim is paid by the controller, which outlives it, once.
TEST_F(OfferWallTest, AnAcceptedClaimIsPaidOnceWithoutTheScreen) {
  OfferWallController::Instance();
  std::vector<std::string> paid;
  MissionHandler::OnRewardClaimed.Subscribe(Engine::kForever, [&](const std::string& reward) {
    paid.push_back(reward);
    OfferWallListenner::OnRewardClaim(reward);
  });
  Start();
  ASSERT_TRUE(RunUntil([&] { return !available.empty(); }));
  peer.Ask("offerwall finish com.veldra.skyline install");
  client->GetOfferWallInfo(false);
  ASSERT_TRUE(RunUntil([&] { return !client->appInfo.empty(); }));
  const int gold = Vuzad::Data::GameUnit::Instance()->StarNumber();
  client->PutMisisonClaimed("install", "com.veldra.skyline");
  client->PutMisisonClaimed("install", "com.veldra.skyline");
  Settle();
  EXPECT_EQ(paid, std::vector<std::string>{"150 Star"});
  EXPECT_EQ(Vuzad::Data::GameUnit::Instance()->StarNumber(), gold + 150);
}

class OfferWallRewardTest : public GameTest {};

TEST_F(OfferWallRewardTest, OnlyAnAmountAndAKnownKindPay) {
  const struct {
    const char* reward;
    int gold, gems;
  } cases[] = {{"150 Star", 150, 0}, {"3 Gem", 0, 3}, {"2 Box", 0, 0}, {"Star", 0, 0}, {"1x Star", 0, 0}};
  const auto wallet = Vuzad::Data::GameUnit::Instance();
  for (const auto& [reward, gold, gems] : cases) {
    SCOPED_TRACE(reward);
    const int goldBefore = wallet->StarNumber(), gemsBefore = wallet->GemNumber();
    OfferWallListenner::OnRewardClaim(reward);
    EXPECT_EQ(wallet->StarNumber() - goldBefore, gold);
    EXPECT_EQ(wallet->GemNumber() - gemsBefore, gems);
  }
}

// "level1" is not taken for a part of "level10", and the stored text keeps its form.
TEST_F(OfferWallRewardTest, TheReportQueueMatchesWholeCodes) {
  Preferences::SetString("SourcePackgage", "com.veldra.skyline");
  const auto missions = MissionInClientsController::Instance();
  missions->CompleteMission("level10");
  missions->CompleteMission("level1");
  missions->CompleteMission("level1");
  EXPECT_EQ(Preferences::GetString("MissionCompleteWhenNoInternet"), "level10,level1");
  missions->PutMissionCompleteSuccess("level1");
  EXPECT_EQ(Preferences::GetString("MissionCompleteWhenNoInternet"), "level10");
  missions->PutMissionCompleteSuccess("level10");
  EXPECT_FALSE(Preferences::HasKey("MissionCompleteWhenNoInternet"));
  missions->CompleteMission("level10");  // delivered already
  EXPECT_FALSE(Preferences::HasKey("MissionCompleteWhenNoInternet"));
  Preferences::SetString("SourcePackgage", "google-play");
  missions->CompleteMission("level2");
  EXPECT_FALSE(Preferences::HasKey("MissionCompleteWhenNoInternet"));
}

}  // namespace
