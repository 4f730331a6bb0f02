/*
 * Tests three kinds of timer that go on counting while the game is closed: the countdown shown in
 * a text, the cool-down windows and the hourly reward. Each stores a time and works out what is
 * left from the clock at the next start. The tests imitate a restart by moving the clock and then
 * starting the timer anew or loading its scene again. A countdown's length has to be set before
 * InitTimeExtend, which reads the stored start and decides whether it runs.
 */
#include "Engine/Time/Clock.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Rewards/Timers/TimeReward.h"
#include "Game/Rewards/Timers/TimerCoolDown.h"
#include "Game/Rewards/Timers/UITimeManager.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Storage/SaveStore.h"
#include "Support/GameTest.h"

namespace Preferences = Platform::Preferences;
namespace SaveStore = Platform::SaveStore;
using Engine::TimeSpan;

namespace {

/// A countdown in a text, stored under "offerTime".
class CountdownTest : public GameTest {
 protected:
  CountdownTest() {
    // uniqueID is the key the start is saved under, and the fields timeText and somethingElse are
    // given the other two objects by name.
    LoadSceneText(R"(
children:
  - {name: Shown, RectTransform: , Text: }
  - {name: Other, active: false}
  - {name: Countdown, UITimeManager: {uniqueID: offerTime, timeText: Shown, somethingElse: Other}}
)");
    countdown = Named("Countdown")->Get<UITimeManager>();
  }

  Engine::Ref<UITimeManager> countdown;
  // A member, so that the handler can count into it through `this`.
  int timedOut = 0;
};

}  // namespace

// A length of 0 is not the same as running out: the end text shows, but the countdown never counts
// as initialized and TimedOut stays silent, also in the second that follows.
TEST_F(CountdownTest, NoLengthShowsTheEndAtOnceWithoutRaisingIt) {
  countdown->TimedOut.Subscribe(countdown, [this] { ++timedOut; });
  countdown->maxTime = 0;
  countdown->InitTimeExtend();
  RunSeconds(1);
  EXPECT_EQ(Named("Shown")->Get<Engine::Text>()->PlainText(), "The event is over");
  EXPECT_EQ(timedOut, 0);
  EXPECT_FALSE(countdown->initialized);
}

TEST_F(CountdownTest, AStoredStartResumesTheCountdownAndOneTooOldEndsItAndIsForgotten) {
  const struct {
    const char* now;
    bool running;
    int minutesLeft;
  } restarts[] = {{"2026-06-10T19:30:00+02:00", true, 30}, {"2026-06-10T21:00:00+02:00", false, 0}};
  for (const auto& restart : restarts) {
    SCOPED_TRACE(restart.now);
    // Written anew for each case, since a countdown that has ended deletes its start.
    ClientDataCache::SetLastTimeWithId("offerTime", "2026-06-10T08:00:00.0000000+02:00");
    Engine::Clock::Set(restart.now);
    countdown->maxTime = 12 * 3600;
    countdown->InitTimeExtend();
    EXPECT_EQ(countdown->initialized, restart.running);
    if (restart.running) {
      EXPECT_EQ(countdown->timer.WholeSeconds(), restart.minutesLeft * 60);
    }
    EXPECT_EQ(SaveStore::Exists("offerTime"), restart.running);
  }
  EXPECT_TRUE(countdown->timeIsOut);
}

TEST_F(CountdownTest, AStartThatDoesNotReadCountsAsNoneAndTheFullLengthRuns) {
  // Written past ClientDataCache under the same key, to put a text there that is no date.
  SaveStore::Save("offerTime", std::string("yesterday-ish"));
  countdown->maxTime = 3600;
  countdown->InitTimeExtend();
  EXPECT_TRUE(countdown->initialized);
  EXPECT_EQ(countdown->timer.WholeSeconds(), 3600);
}

TEST_F(CountdownTest, ItShowsTotalHoursAndIsSavedAsAVirtualStartOnPause) {
  countdown->showType = TimeShowType::JustHoursMinutesSecondes;
  // 26:03:05 in all. After half a second 26:03:04.5 is left and the fraction is cut off, so the
  // text reads 26:03:04. The hours are not wrapped into days at 24.
  countdown->maxTime = 26 * 3600 + 3 * 60 + 5;
  countdown->InitTimeExtend();
  RunSeconds(0.5);
  EXPECT_EQ(Named("Shown")->Get<Engine::Text>()->PlainText(), "26:03:04");
  // The pause saves the moment at which a full-length countdown would have had to start to have
  // this much left, so the next start needs only the clock and the length.
  countdown->OnApplicationPause(true);
  // The start is half a second back.
  const auto start = Engine::DateTime::Parse(ClientDataCache::GetLastTimeWithId("offerTime"));
  ASSERT_TRUE(start);
  EXPECT_NEAR((Engine::Clock::Now() - *start).TotalSeconds(), 0.5, 0.05);
}

TEST_F(CountdownTest, AStoredLengthIsKeptUntilZeroedAndThenGoesAtTheEndOfTheThirdFrame) {
  countdown->SetMaxTime(7200);
  // Setting a length at each start therefore cannot restart or shorten a countdown already under
  // way.
  countdown->SetMaxTime(60);  // the stored length wins over a new one
  EXPECT_EQ(countdown->maxTime, 7200);
  countdown->ZeroMaxTime();
  EXPECT_EQ(countdown->maxTime, 0);
  // ZeroMaxTime clears the field at once, but the stored length outlives two more frames and goes
  // with the third. Only then does a new length count.
  RunFrames(2);
  EXPECT_TRUE(SaveStore::Exists("offerTime_maxTime"));
  RunFrames(1);
  EXPECT_FALSE(SaveStore::Exists("offerTime_maxTime"));
  countdown->SetMaxTime(60);
  EXPECT_EQ(countdown->maxTime, 60);
}

using CoolDownTest = GameTest;

TEST_F(CoolDownTest, AWindowSavedBeforeMidnightIsReplacedByTheRestOfTheNextDay) {
  Engine::Clock::Set("2026-06-10T23:00:00+02:00");
  auto& coolDown = TimerCoolDown::Instance();
  // What is stored is now - (W - R), for a window W with R left, so the time left is W less the
  // time passed since then.
  coolDown.SaveTime("gift", TimeSpan::FromSeconds(3600), 3600);  // R = W stores now
  EXPECT_EQ(coolDown.CreateTimerFirstOpen("gift", 3600).WholeSeconds(), 3600);
  coolDown.SaveTime("gift", TimeSpan{}, 3600);  // R = 0 stores now - W
  EXPECT_EQ(coolDown.CreateTimerFirstOpen("gift", 3600).WholeSeconds(), 0);

  // The second form keeps the window's length under a key of its own, which the timer may rewrite.
  Preferences::SetInt("giftMax", 3600);
  coolDown.SaveTime("gift", "giftMax", TimeSpan::FromSeconds(3600));
  Engine::Clock::Set("2026-06-11T00:30:00+02:00");
  // By the clock alone the hour saved at 23:00 would have ended at midnight. As the day has
  // changed, a new window runs from 00:30 to the next midnight, 84600 seconds, and its length
  // replaces the 3600 under giftMax.
  EXPECT_EQ(coolDown.CreateTimerCoolDown("gift", "giftMax").WholeSeconds(), 23 * 3600 + 30 * 60);
  EXPECT_EQ(Preferences::GetInt("giftMax"), 23 * 3600 + 30 * 60);
}

namespace {

class HourlyRewardTest : public GameTest {
 protected:
  // Each call loads the scene again and so stands for a new start of the game, with a new
  // TimeReward that has only the stored time to go by.
  void Start() {
    LoadSceneText("children: [{name: Hourly, TimeReward: }]");
    RunFrames(2);
  }
  static Engine::Ref<TimeReward> Reward() { return TimeReward::Instance(); }
};

}  // namespace

TEST_F(HourlyRewardTest, AFirstStartWaitsAnHourAndAClosedGameCountsOn) {
  Start();
  EXPECT_NEAR(Reward()->timer.TotalSeconds(), 3600, 1);
  RunSeconds(1200);
  EXPECT_NEAR(Reward()->timer.TotalSeconds(), 2400, 1);
  // Ten minutes away from the game.
  Engine::Clock::Shift(600);
  Start();
  EXPECT_NEAR(Reward()->timer.TotalSeconds(), 1800, 1);
  int due = 0;
  // Subscribed after the second start, because Reward() is a different object from then on.
  TimeReward::onCanClaim.Subscribe(Reward(), [&due] { ++due; });
  RunSeconds(1801);
  EXPECT_TRUE(Reward()->GetClaim());
  // Raised once when the hour is over, and not again in the frames after it.
  EXPECT_EQ(due, 1);
}

TEST_F(HourlyRewardTest, AClaimStartsAFullHourAndNamesItsIndex) {
  Start();
  // Makes the reward due at once and removes the stored time, which saves waiting out the hour.
  Reward()->Reset();
  EXPECT_TRUE(Reward()->GetClaim());
  EXPECT_FALSE(Preferences::HasKey(TimeReward::TIMED_REWARDS_TIME));
  int claimed = -1;
  TimeReward::onClaimPrize.Subscribe(Reward(), [&claimed](int index) { claimed = index; });
  Reward()->ClaimReward(2);
  EXPECT_EQ(claimed, 2);
  EXPECT_FALSE(Reward()->GetClaim());
  // Exactly 3600, as no frame has run since the claim.
  EXPECT_EQ(Reward()->timer.WholeSeconds(), 3600);
}
