/*
 * Checks that a request for the install referrer ends in one outcome, whether the client answers,
 * refuses, fails to read or stays silent for thirty seconds. The fixture starts the request, and
 * each test then decides when the held listener is told.
 */
#include "Game/Ads/Referrer/PlayInstallReferrer.h"
#include "Platform/Device/InstallReferrer.h"
#include "Support/GameTest.h"

using namespace Platform::InstallReferrer;

namespace {

/// Answers only when the test says so.
struct SlowClient : DesktopClient {
  // Keeps the listener instead of answering, which leaves the request open until the test calls
  // it.
  void startConnection(std::shared_ptr<StateListener> given) override { listener = given; }
  std::shared_ptr<Details> getInstallReferrer() override { return details; }
  void endConnection() override { ++ended; }

  std::shared_ptr<StateListener> listener;
  std::shared_ptr<KnownDetails> details = [] {
    auto made = std::make_shared<KnownDetails>();
    made->installReferrer = "campaign";
    made->referrerClickTimestampSeconds = 2;
    return made;
  }();
  int ended = 0;
};

class ReferrerTest : public GameTest {
 protected:
  ReferrerTest() {
    // Has to be set before the request on the next line, which gets its client from it.
    build = [this] { return client; };
    PlayInstallReferrer::GetInstallReferrerInfo([this](const auto& details) { outcomes.push_back(details); });
  }

  const PlayInstallReferrerDetails& OnlyOutcomeAfter(const char* code) {
    client->listener->onInstallReferrerSetupFinished(client->ResponseCode(code));
    // Runs past the thirty second limit, so a watchdog that was still running would add a second
    // outcome and fail the count.
    RunSeconds(31);
    EXPECT_EQ(outcomes.size(), 1u);
    return outcomes.at(0);
  }

  std::shared_ptr<SlowClient> client = std::make_shared<SlowClient>();
  std::vector<PlayInstallReferrerDetails> outcomes;
};

TEST_F(ReferrerTest, AnAnswerStopsTheWatchdog) {
  const auto& details = OnlyOutcomeAfter("OK");
  EXPECT_FALSE(details.Error);
  EXPECT_EQ(details.InstallReferrer, "campaign");
  EXPECT_EQ(details.ReferrerClickTimestampSeconds, 2);
  EXPECT_EQ(client->ended, 1);
}

TEST_F(ReferrerTest, ARefusalCarriesItsCode) {
  ExpectError("InstallReferrerResponse.FEATURE_NOT_SUPPORTED status code received");
  EXPECT_EQ(OnlyOutcomeAfter("FEATURE_NOT_SUPPORTED").Error.value().ResponseCode, 2);
}

TEST_F(ReferrerTest, AFailedReadCarriesItsException) {
  ExpectError("Exception: getInstallReferrer returned null");
  // The client reports success but hands over null, so the failure arises in the read and not in
  // the response code.
  client->details.reset();
  EXPECT_TRUE(OnlyOutcomeAfter("OK").Error.value().Exception);
}

TEST_F(ReferrerTest, AnAnswerAfterTheTimeOutIsDropped) {
  // The limit counts unscaled time: at scale 0 nothing has come by 29.9 seconds, and the time-out
  // has by 30.1. The late OK adds no outcome, so the code stays -1.
  Engine::Time::SetScale(0);
  RunSeconds(29.9);
  EXPECT_TRUE(outcomes.empty());
  RunSeconds(0.2);
  EXPECT_EQ(OnlyOutcomeAfter("OK").Error.value().ResponseCode, -1);
  EXPECT_EQ(client->ended, 2);
}

}  // namespace
