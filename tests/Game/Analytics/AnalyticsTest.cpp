/*
 * Listens to the analytics recorder, turns each record into one string of its name and its
 * parameters as JSON, and compares those strings with what the game's loggers should send. A test
 * first lets frames pass until logging is ready, then calls the loggers, then takes the strings
 * and checks them in exact order. Taking them also empties the list, so an expectation covers just
 * the events since the last take.
 */
#include "Engine/Core/Json.h"
#include "Game/Analytics/FirebaseLogger.h"
#include "Game/Analytics/LogAppsFlyerAndFacebook.h"
#include "Game/Analytics/OrvaneFirebaseLogger.h"
#include "Platform/Settings.h"
#include "Platform/Storage/Files.h"
#include "Support/GameTest.h"

namespace {

using Platform::Analytics::Record;
using testing::ElementsAre;
using testing::IsEmpty;

class AnalyticsTest : public GameTest {
 protected:
  AnalyticsTest() {
    Platform::Analytics::Recorder::Added.Subscribe(listening_, [this](const Record& record) {
      sent_.push_back(record.name + " " + Engine::ToJson(record.parameters));
    });
  }

  // An event logged before the two frames have run is dropped, not queued: the tests that call
  // this and then list all that was sent never expect "too early".
  void BecomeReady() {
    FirebaseLogger::LogEvent("too early", {});
    RunFrames(2);
  }
  std::vector<std::string> TakeSent() { return std::exchange(sent_, {}); }

 private:
  Engine::Tracked listening_;
  std::vector<std::string> sent_;
};

TEST_F(AnalyticsTest, ALevelReportsItsPlayTimeOnceEvenWhenItsStartWasLost) {
  RunFrames();
  // One frame is too soon for the start event to be sent, yet the start time is still noted, which
  // the 40 seconds below rely on.
  FirebaseLogger::LogLevelStart(12, 1);
  RunSeconds(40.6);
  EXPECT_THAT(TakeSent(), IsEmpty());

  // Level 1012 was never started, so its play time is -1. Completing level 12 reports 40.6 seconds
  // cut to 40 and uses up the start, so the fail that follows reports -1 again. Without a wave the
  // position parameter is left out.
  FirebaseLogger::LogLevelFail(1012, "Wave2", 2);
  FirebaseLogger::LogLevelComplete(12, 1);
  FirebaseLogger::LogLevelFail(12, std::nullopt, 1);
  EXPECT_THAT(
      TakeSent(),
      ElementsAre(
          R"(level_fail_event {"level":"level_1012","level_play_time_param":-1,"level_fail_position_param":"Wave2","level_game_mode_event":2})",
          R"(level_fail_event {"value":"level_1012"})",
          R"(level_complete_event {"level":"level_0012","level_play_time_param":40,"level_game_mode_event":1})",
          R"(level_up {"level":12})", R"(level_complete_event {"value":"level_0012"})",
          R"(level_fail_event {"level":"level_0012","level_play_time_param":-1,"level_game_mode_event":1})",
          R"(level_fail_event {"value":"level_0012"})"));
}

TEST_F(AnalyticsTest, NumbersKeepTheirTypesAndPadding) {
  BecomeReady();
  // The level is padded to three digits in the two status values but not in "Normal_12".
  FirebaseLogger::LogLevelComplete("Normal", 12, 15);
  FirebaseLogger::LogUserDead("Wave3", 7);
  FirebaseLogger::LogPlayTime("Boss", 3);
  // A fraction of a second is cut off, so 2.5 is sent as 2, whereas the play time of 3 above goes
  // out as 3.0.
  FirebaseLogger::LogFirstSessionTime(2.5f);
  LogAppsFlyerAndFacebook::TrackFacebookCompleteLevel("12", "Hard");
  EXPECT_THAT(
      TakeSent(),
      ElementsAre(R"(Gameplay_Pass {"Level":"Normal_12"})", R"(PCurrentUserStatus {"value":"COMPLETE_LEVEL_012"})",
                  R"(PMaxLevelStatus {"value":"MAX_LEVEL_015"})", R"(Dead {"Level":"007","Wave":"Wave3_007"})",
                  R"(Play_Time {"Boss":3.0})", R"(First_Session_Time {"Time":2})",
                  R"(fb_mobile_level_achieved {"fb_level":"12","fb_description":"Hard"})"));
}

TEST_F(AnalyticsTest, TheSocialClientStartsWithoutLoggingItsAccessToken) {
  // The token is set before the scene loads, so that the client is already logged in when it
  // starts.
  Platform::Settings::Set("social.token", "EAAB-kept-secret");
  LoadSceneText("children: [{FacebookManager: }]");
  RunFrames(2);
  EXPECT_TRUE(Logged("OnInitCompleteCalled IsLoggedIn='true' IsInitialized='true'"));
  EXPECT_TRUE(Logged("holds an access token"));
  EXPECT_FALSE(Logged("kept-secret"));
  EXPECT_THAT(TakeSent(), ElementsAre("activate_app {}"));
}

TEST_F(AnalyticsTest, FailsAreCountedAtTheFurthestNormalLevelOnly) {
  using namespace OrvaneFirebaseLogger;
  BecomeReady();
  LevelStart(DifficultyLevel::Normal, 3);
  // Just this fail counts: the next one is below the furthest Normal level and the last is on
  // Hard, so the count sent is 1.
  LevelFail(DifficultyLevel::Normal, 3);
  LevelFail(DifficultyLevel::Normal, 2);
  LevelFail(DifficultyLevel::Hard, 3);
  TakeSent();
  LevelComplete(DifficultyLevel::Normal, 3);
  EXPECT_THAT(TakeSent(),
              ElementsAre(R"(LevelComplete {"Normal":3})", R"(MaxLevelComplete {"Normal":3,"MaxLevelFailCount":1})",
                          R"(MaxLevel {"value":"MAX_LEVEL_4"})"));
  // Completing the furthest level resets the count. The default of -1 tells a stored zero from a
  // missing key.
  EXPECT_EQ(Platform::Preferences::GetInt("FirebaseCache_MaxLevelFailCount", -1), 0);
}

TEST_F(AnalyticsTest, EventsReachTheDiskOnlyWhenASettingAsks) {
  BecomeReady();
  FirebaseLogger::LogEvent("unwritten", {});
  // The setting takes effect at the next event, with no restart, and the earlier event is not
  // written afterwards.
  Platform::Settings::Set("analytics.write", "true");
  FirebaseLogger::LogEvent("written", {{"n", 1}});
  EXPECT_EQ(Platform::Files::Read(DataFolder() / "analytics.jsonl"),
            R"({"service":"analytics","name":"written","parameters":{"n":1}})"
            "\n");
}

}  // namespace
