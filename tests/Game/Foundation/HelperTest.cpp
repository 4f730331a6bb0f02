/*
 * Pins the time and number helpers at their edges: the exact hour, midnight, a past date, and the
 * points where a number gets its suffix. The time tests first set the clock to a fixed moment, so
 * their results do not depend on the day they run.
 */
#include "Game/Foundation/Helper.h"
#include "Support/GameTest.h"

using namespace Engine;

using HelperTest = GameTest;

TEST_F(HelperTest, CountsDownToAWeekdayAndHour) {
  // 13 June 2026 is a Saturday. At exactly 20:00 the wait is a full week of 604800 s, not 0, so a
  // countdown that ends starts over at once.
  const struct {
    const char* now;
    Weekday day;
    int hour;
    int seconds;
  } cases[] = {
      {"2026-06-13T19:00:00+02:00", Weekday::Saturday, 20, 3600},
      {"2026-06-13T20:00:00+02:00", Weekday::Saturday, 20, 604800},
      {"2026-06-12T20:00:00+02:00", Weekday::Saturday, 20, 86400},
      {"2026-06-14T20:00:00+02:00", Weekday::Saturday, 20, 518400},
      {"2026-06-13T12:00:00+02:00", Weekday::Sunday, 0, 43200},
  };
  for (const auto& [now, day, hour, seconds] : cases) {
    Clock::Set(now);
    EXPECT_EQ(Helper::CalculateTimeUntilTheDay(day, hour, 0), seconds) << now;
  }
}

TEST_F(HelperTest, CountsDownToMidnightAndToADate) {
  Clock::Set("2026-06-10T23:59:30-07:00");
  // In UTC it is already Thursday, so the 30 s show that the local day counts. Any day but today
  // gives 0.
  EXPECT_EQ(Helper::CalculateTimeForSpecificDay(Weekday::Wednesday), 30);
  EXPECT_EQ(Helper::CalculateTimeForSpecificDay(Weekday::Thursday), 0);
  Clock::Shift(30);
  // Midnight belongs to the new day, which has all its seconds left.
  EXPECT_EQ(Helper::CalculateTimeLeftInDay(), 86400);
  EXPECT_EQ(Helper::CalculateTimeUntilTheDate(Clock::Now().AddSeconds(90.9)), 90);
  EXPECT_EQ(Helper::CalculateTimeUntilTheDate(DateTime()), -1);
}

TEST_F(HelperTest, ShortensNumbers) {
  const std::pair<int, const char*> ranks[] = {{1000, "#1000"}, {1001, "#1K+"}, {999999, "#999K+"}, {1000000, "#1M+"}};
  for (const auto& [rank, text] : ranks) EXPECT_EQ(Helper::GetRankMinified(rank), text);

  EXPECT_EQ(Helper::GetValueMinified(-5000, true, 3), "-5000");
  EXPECT_EQ(Helper::GetValueMinified(2000, true, 3), "2K");
  EXPECT_EQ(Helper::GetValueMinified(12345, true, 3), "12.345K");
  // Values are rounded, 1.234567 to 1.235, whereas ranks are cut: 999999 stays at 999K.
  EXPECT_EQ(Helper::GetValueMinified(1234567, true, 3), "1.235M");
  EXPECT_EQ(Helper::GetValueMinified(1250, true, 1), "1.2K");
  EXPECT_THAT(Helper::RandomName(5, 100), testing::MatchesRegex("#Player000[0-9][0-9]"));
}
