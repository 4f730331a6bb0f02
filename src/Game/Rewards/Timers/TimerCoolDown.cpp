/*
 * Turns stored start times into remaining time and back. Both create methods go through ReadStart,
 * which refreshes the shared fields before they are used, so those fields belong to the latest key
 * read and not to one countdown. The SaveTime overloads do the reverse with the same window
 * length.
 */
#include "Game/Rewards/Timers/TimerCoolDown.h"

#include "Engine/Core/Log.h"
#include "Engine/Time/Clock.h"
#include "Game/Foundation/Helper.h"
#include "Game/Rewards/Timers/StoredTime.h"
#include "Platform/Storage/Preferences.h"

namespace Preferences = Platform::Preferences;
using Engine::TimeSpan;

TimerCoolDown& TimerCoolDown::Instance() {
  static TimerCoolDown instance;
  return instance;
}

bool TimerCoolDown::ReadStart(const std::string& nameKey) {
  lastRewardTimeStr = Preferences::GetString(nameKey);
  const auto start = Rewards::ReadStoredTime(lastRewardTimeStr);
  // Text that does not read leaves lastRewardTime as it was, so callers must check the result
  // first.
  if (start) lastRewardTime = *start;
  now = Engine::Clock::Now();
  return start.has_value();
}

int TimerCoolDown::StoredWindow(const std::string& maxTimeKey, int fallback) {
  return Preferences::HasKey(maxTimeKey) ? Preferences::GetInt(maxTimeKey, fallback) : fallback;
}

TimeSpan TimerCoolDown::CreateTimerFirstOpen(const std::string& nameKey, int maxTime) {
  if (!ReadStart(nameKey)) return {};
  return lastRewardTime - now + TimeSpan::FromSeconds(maxTime);
}

TimeSpan TimerCoolDown::CreateTimerCoolDown(const std::string& nameKey, const std::string& maxTimeKey) {
  const int leftToday = Helper::CalculateTimeLeftInDay();
  // ReadStart has to run first, because the day comparison uses the two fields it fills.
  if (!ReadStart(nameKey) || now.Day() != lastRewardTime.Day()) {
    Preferences::SetInt(maxTimeKey, leftToday);
    return TimeSpan::FromSeconds(leftToday);
  }
  Engine::Log::Info("Cool-down started at " + lastRewardTime.ToRoundTrip());
  if (!Preferences::HasKey(maxTimeKey)) Preferences::SetInt(maxTimeKey, leftToday);
  // With a stored window of 5000 seconds and a start 2000 seconds ago, 3000 seconds remain.
  return lastRewardTime - now + TimeSpan::FromSeconds(StoredWindow(maxTimeKey, leftToday));
}

void TimerCoolDown::SaveTime(const std::string& nameKey, const std::string& maxTimeKey, TimeSpan currentTimer) {
  SaveTime(nameKey, currentTimer, StoredWindow(maxTimeKey, Helper::CalculateTimeLeftInDay()));
}

void TimerCoolDown::SaveTime(const std::string& nameKey, TimeSpan currentTimer, int maxTime) {
  const auto start = Engine::Clock::Now() + currentTimer - TimeSpan::FromSeconds(maxTime);
  Preferences::SetString(nameKey, start.ToRoundTrip());
}
