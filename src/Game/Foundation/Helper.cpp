/*
 * Gathers stateless helpers for countdowns, chance, short number texts and showing one object of a
 * list. The countdowns read the engine's clock at each call, and the weekday ones rest on
 * `SecondsLeftInDay`.
 */
#include "Game/Foundation/Helper.h"

#include <cmath>

#include <fmt/format.h>

#include "Engine/Core/Random.h"
#include "Engine/Scene/Object.h"
#include "Engine/Time/Clock.h"
#include "Game/Foundation/Logger.h"

namespace Helper {
namespace {

constexpr int kSecondsPerDay = 86400;
constexpr int kDaysPerWeek = 7;
constexpr int kThousand = 1000;
constexpr int kMillion = 1'000'000;

int SecondsLeftInDay(Engine::DateTime now) { return (now.Date().AddDays(1) - now).WholeSeconds(); }

/// Monday is 1 and Sunday 7.
int PlaceInWeek(Engine::Weekday day) { return day == Engine::Weekday::Sunday ? kDaysPerWeek : static_cast<int>(day); }

const char* CountdownTrace(int daysAhead, bool isThisWeek) {
  if (daysAhead != 0) return isThisWeek ? "Current time is behind the day: " : "Current time is forward the day: ";
  return isThisWeek ? "Current time is not reach specific time, after is: "
                    : "Current time is reach out specific time, before is: ";
}

}  // namespace

int CalculateTimeLeftInDay() { return SecondsLeftInDay(Engine::Clock::Now()); }

int CalculateTimeForSpecificDay(Engine::Weekday day) { return IsSameDay(day) ? CalculateTimeLeftInDay() : 0; }

// Finds the moment within the current week from Monday to Sunday, and moves it on by seven days if
// it has passed. On Wednesday at 10:00, Monday 09:00 is -2 days + 32400 - 36000 = -176400 seconds,
// and a week more makes 428400. When the moment is exactly now, the answer is a full week and not
// 0.
int CalculateTimeUntilTheDay(Engine::Weekday day, int hour, int minute) {
  const Engine::DateTime now = Engine::Clock::Now();
  const int elapsed = kSecondsPerDay - SecondsLeftInDay(now);
  const int daysAhead = PlaceInWeek(day) - PlaceInWeek(now.DayOfWeek());
  const int inThisWeek = daysAhead * kSecondsPerDay + hour * 3600 + minute * 60 - elapsed;
  const bool isThisWeek = daysAhead == 0 ? inThisWeek > 0 : daysAhead > 0;
  const int seconds = isThisWeek ? inThisWeek : inThisWeek + kDaysPerWeek * kSecondsPerDay;

  Vorn::Logger::Log(daysAhead == 0 ? "Exactly same day" : "Not same day");
  Vorn::Logger::Log(CountdownTrace(daysAhead, isThisWeek) + std::to_string(seconds));
  return seconds;
}

int CalculateTimeUntilTheDate(Engine::DateTime date) {
  const Engine::DateTime now = Engine::Clock::Now();
  // A date equal to now gives 0, so -1 marks only the past.
  return date < now ? -1 : (date - now).WholeSeconds();
}

bool IsSameDay(Engine::Weekday day) { return Engine::Clock::Now().DayOfWeek() == day; }

Engine::DateTime ConvertMilliSecondsToDateTime(int64_t milliseconds) {
  return Engine::DateTime::FromUnixMilliseconds(milliseconds);
}

int64_t ConvertDateTimeToMilliSeconds(Engine::DateTime date) { return date.UnixMilliseconds(); }

// A rate of 5 becomes 500, which is compared with a draw that starts at 0.
bool IsLucky(float rate) { return rate * 100 >= static_cast<float>(Engine::Random::Range(0, 10'000)); }

std::string GetRankMinified(int value) { return "#" + GetValueMinified(value); }

std::string GetValueMinified(int value, bool getFloatVersion, int numberOfDigit, bool /*rounded*/) {
  // 1000 itself, and anything below it, negative numbers included, is written in full.
  if (value <= kThousand) return std::to_string(value);
  const int unit = value < kMillion ? kThousand : kMillion;
  const char letter = value < kMillion ? 'K' : 'M';
  // Integer division drops the rest, so 12000 and 12999 both give "12K+".
  if (!getFloatVersion) return fmt::format("{}{}+", value / unit, letter);

  const double units = static_cast<float>(value) / static_cast<float>(unit);
  const double scale = std::pow(10.0, numberOfDigit);
  // Ties go to the even digit by default: 12250 with one decimal becomes "12.2K". The unit is
  // chosen before rounding, so 999999 turns into 1000 thousands and not one million.
  return fmt::format("{}{}", std::nearbyint(units * scale) / scale, letter);
}

std::string RandomName(int numberDigit, int threshHold) {
  // The number is padded with zeros and never cut: 42 in five digits gives "#Player00042".
  return fmt::format("#Player{:0>{}}", Engine::Random::Range(0, threshHold), numberDigit);
}

void ShowOnly(const std::vector<Engine::Ref<Engine::Object>>& objects, int shown) {
  for (int i = 0; i < std::ssize(objects); ++i)
    if (objects[i]) objects[i]->SetActive(i == shown);
}

}  // namespace Helper
