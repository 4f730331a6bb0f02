/*
 * Checks reading, writing and arithmetic of DateTime, and the Clock that supplies the current time
 * and the local zone. Clock::Set fixes both the moment and the offset from UTC, so those results
 * do not depend on the machine; the last test uses the machine's zone instead.
 */
#include <cstdlib>
#include <ctime>

#include "Engine/Core/Codec.h"
#include "Engine/Time/Clock.h"
#include "Support/EngineTest.h"

using namespace Engine;

using DateTimeTest = EngineTest;

TEST_F(DateTimeTest, ParsesEachFormIntoTheLocalZone) {
  Clock::Set("2026-06-10T10:00:00+02:00");
  const std::pair<const char*, const char*> cases[] = {
      {"2024-05-01T13:04:05.1234567+02:00", "2024-05-01T13:04:05.1234567+02:00"},
      {"2024-02-29T23:30:00.5-03:30", "2024-03-01T05:00:00.5000000+02:00"},
      {"2024-05-01T13:04:05Z", "2024-05-01T13:04:05.0000000Z"},
      {"2024/05/01 13:04:05", "2024-05-01T13:04:05.0000000+02:00"},
      {"2024/05/01", "2024-05-01T00:00:00.0000000+02:00"},
      {"0001-01-01T00:00:00.0000000-05:00", "0001-01-01T00:00:00.0000000+02:00"},
  };
  // Text with an offset is converted to the zone set above, text ending in Z stays in UTC, and
  // text without either is taken as local. So 23:30 at -03:30 is 03:00 UTC on the next day, a leap
  // year's 1 March, and 05:00 at +02:00.
  for (const auto& [text, roundTrip] : cases) EXPECT_EQ(FromValue<DateTime>(text).ToRoundTrip(), roundTrip);
  EXPECT_EQ(DateTime(2024, 5, 1, 3, 4, 5).ToPlainText(), "2024/05/01 03:04:05");

  for (const char* text : {"", "soon", "2023-02-29", "0000-01-01", "2024-05-01T24:00:00", "2024-05-01T13:04",
                           "2024-05-01T13:04:05+2", "2024-05-01T13:04:05Z!"})
    EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST_F(DateTimeTest, SumsStopAtTheEndsOfTheCalendar) {
  EXPECT_EQ(DateTime().AddDays(-1), DateTime());
  EXPECT_EQ(DateTime::FromUnixMilliseconds(INT64_MAX).Year(), 9999);
  EXPECT_EQ(DateTime::FromUnixMilliseconds(INT64_MIN), DateTime());
  // About two thousand years are some 64 billion seconds, far beyond 32 bits, so the count stops
  // at the lowest value instead of wrapping.
  EXPECT_EQ((DateTime() - DateTime(2026, 1, 1)).WholeSeconds(), INT32_MIN);
  EXPECT_EQ(DateTime::FromUnixMilliseconds(1714568645123).ToRoundTrip(), "2024-05-01T13:04:05.1230000Z");
}

TEST_F(DateTimeTest, ASetClockMovesWithRealTimeAndWithShifts) {
  RunSeconds(1);
  Clock::Set("2026-06-10T23:59:00-05:00");
  Time::SetScale(0);
  RunSeconds(2);
  Clock::Shift(60);
  // Two real seconds pass despite the scale of 0, and the shift adds 60: 23:59:00 becomes 00:00:02
  // on the next day. The second run before Set does not count.
  EXPECT_EQ(Clock::Now().ToRoundTrip(), "2026-06-11T00:00:02.0000000-05:00");
  EXPECT_EQ(Clock::Now().DayOfWeek(), Weekday::Thursday);
  EXPECT_EQ(Clock::UtcNow().Hour(), 5);
}

TEST_F(DateTimeTest, TheMachinesZoneFollowsDaylightSaving) {
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  // The C library takes up the changed variable only through this call.
  tzset();
  // Summer time begins on the last Sunday of March, the 29th in 2026, when 02:00 becomes 03:00;
  // the two times lie on either side.
  EXPECT_THAT(DateTime(2026, 3, 29, 1, 30).ToRoundTrip(), testing::EndsWith("+01:00"));
  EXPECT_THAT(DateTime(2026, 3, 29, 3, 30).ToRoundTrip(), testing::EndsWith("+02:00"));
}
