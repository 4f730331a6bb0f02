/*
 * Draws the starter pack variant of the day and runs the countdown on its button.
 * AutoOpenStartPack compares the saved date with today, lets RanDomPack draw and save a variant
 * when the day has changed, and shows the result. OnWake rebuilds the countdown from a saved
 * start, and SaveTime writes that start back when the menu is left. Both halves share timer:
 * RanDomPack sets it to the full length, so a new draw also restarts the countdown.
 */
#include "Game/Menu/Offers/Starter/StarterPack.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "Engine/Core/Format.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Time/Clock.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Helper.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Foundation/Saves/ConvertPlayerPrefToSaveGame.h"
#include "Game/Foundation/Saves/ExtendConstKey.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Game/Rewards/Boxes/TimerLuckyBoxInterface.h"

using Engine::DateTime;
using Engine::TimeSpan;

namespace {

// Indexed by the number of DayOfWeek, so the order has to follow that enumeration.
constexpr std::array<std::string_view, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonths = {"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};

}  // namespace

REGISTER_COMPONENT(StarterPack);

void StarterPack::Describe(Engine::Schema<StarterPack>& schema) {
  using Self = StarterPack;
  schema.Field("Pack", &Self::Pack).Required();
  schema.Field("probabilityStarterPack", &Self::probabilityStarterPack)
      .Required()
      .Rule(&TimerLuckyBoxInterface::UndrawableWeight);
  schema.Field("buttonStarterPack", &Self::buttonStarterPack).Required();
  schema.Field("timeStarerPack", &Self::timeStarerPack).Required();
  schema.Field("maxTimes", &Self::maxTimes);
  schema.Field("formatUpdateTextTimer", &Self::formatUpdateTextTimer);
  schema.Operation("AutoOpenStartPack", &Self::AutoOpenStartPack);
  schema.Operation("ButtonStarterPack", &Self::ButtonStarterPack);
}

void StarterPack::OnWake() {
  now = Engine::Clock::Now();
  if (const auto start = DateTime::Parse(ClientDataCache::ResetTimeStarterPack())) {
    lastRewardTime = *start;
    // A start at 09:00 with 43200 seconds leaves 6 hours at 15:00. A start longer ago gives a
    // negative time, which the first update treats as run out.
    timer = lastRewardTime + TimeSpan::FromSeconds(maxTimes) - now;
  }
}

// ---- The daily draw

void StarterPack::AutoOpenStartPack() {
  day = ClientDataCache::Day();
  randomPack = ClientDataCache::RandomPack();
  checkOpenPopUpStarerPack = ClientDataCache::CheckOpenPopUpStarterPack();
  if (ConvertPlayerPrefToSaveGame::HasKey(ExtendConstKey::kLastDateTime)) {
    if (const auto last = ParseLongDate(ClientDataCache::LastDateTime())) LastDateTime = *last;
  }
  // Only the days of the month are compared, so a month later on the same day counts as the same day.
  const DateTime today = Engine::Clock::Now();
  // On June 10 a saved June 9 matches here, a saved June 5 falls to the next branch, and a saved
  // June 10 draws nothing new unless the popup flag is 0.
  if (today.AddDays(-1).Day() == LastDateTime.Day()) {
    // RanDomPack draws only while day is 0, so clearing it here is what allows a new variant.
    day = 0;
    RanDomPack();
  } else if (today.Day() != LastDateTime.Day()) {
    day = 0;
    RanDomPack();
    ClientDataCache::SetCheckOpenPopUpStarterPack(1);
  } else if (checkOpenPopUpStarerPack == 0) {
    RanDomPack();
    ClientDataCache::SetCheckOpenPopUpStarterPack(1);
  }
  Helper::ShowOnly(Pack, randomPack);
}

void StarterPack::RanDomPack() {
  const DateTime present = Engine::Clock::Now();
  // With day at 1 the stored variant stays, and only the date and the countdown below are renewed.
  if (day == 0) {
    randomPack = GetRandomRewardLuckyBox(probabilityStarterPack);
    day = 1;
    ClientDataCache::SetDay(day);
    ClientDataCache::SetRandomPack(randomPack);
    lastOpen = present.ToPlainText();
    ClientDataCache::SetDateTimeOpenStarterPack(lastOpen);
  }
  LastDateTime = present;
  ClientDataCache::SetLastDateTime(LongDateText(present));
  timer = TimeSpan::FromSeconds(maxTimes);
}

// The same draw as the lucky boxes'.
int StarterPack::GetRandomRewardLuckyBox(const std::vector<int>& Values) {
  return TimerLuckyBoxInterface::GetRandomRewardLuckyBox(Values);
}

void StarterPack::ButtonStarterPack() {
  Helper::ShowOnly(Pack, randomPack);
  KivManager::Instance()->OpenPopup(kPopupName);
}

// ---- The countdown

void StarterPack::OnUpdate() {
  // Goes on falling after the time has run out, so that SaveTime still works back to the same
  // start instead of a later one.
  timer -= TimeSpan::FromSeconds(Engine::Time::RealDelta());
  if (canClaim) return;
  if (timer <= TimeSpan()) {
    canClaim = true;
    buttonStarterPack->Owner().SetActive(false);
    return;
  }
  timeStarerPack->SetText(Engine::Format(formatUpdateTextTimer, timer.Hours(), timer.Minutes(), timer.Seconds()));
}

void StarterPack::SaveTime() const {
  // The inverse of the sum in OnWake: at 15:00 with 6 hours left of 12, the start comes out as
  // 09:00.
  const DateTime start = Engine::Clock::Now() + timer - TimeSpan::FromSeconds(maxTimes);
  ClientDataCache::SetResetTimeStarterPack(start.ToRoundTrip());
}

void StarterPack::OnApplicationPause(bool paused) {
  if (paused) SaveTime();
}

// ---- Days as the store writes them: "Wednesday, June 10, 2026"

std::string StarterPack::LongDateText(DateTime date) {
  // ParseLongDate looks for these same English month names, so changing the wording or the order
  // of the parts makes dates already saved unreadable.
  return fmt::format("{}, {} {}, {}", kWeekdays[static_cast<int>(date.DayOfWeek())], kMonths[date.Month() - 1],
                     date.Day(), date.Year());
}

std::optional<DateTime> StarterPack::ParseLongDate(std::string_view text) {
  const auto comma = text.find(", ");
  if (comma == std::string_view::npos) return std::nullopt;
  // Drops the weekday, which is not checked against the date. "Wednesday, June 10, 2026" leaves
  // "June 10, 2026".
  text.remove_prefix(comma + 2);
  const auto space = text.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  const auto month = std::find(kMonths.begin(), kMonths.end(), text.substr(0, space));
  if (month == kMonths.end()) return std::nullopt;
  int day = 0, year = 0;
  if (std::sscanf(std::string(text.substr(space + 1)).c_str(), "%d, %d", &day, &year) != 2) return std::nullopt;
  // Keeps the numbers within bounds before a DateTime is built from them; whether the month has
  // that day is checked afterwards.
  if (year < 1 || year > 9999 || day < 1 || day > 31) return std::nullopt;
  const int monthNumber = static_cast<int>(month - kMonths.begin()) + 1;
  const DateTime date(year, monthNumber, day);
  // Such as February 30.
  if (date.Month() != monthNumber || date.Day() != day) return std::nullopt;
  return date;
}
