#pragma once

#include <string>
#include <string_view>

#include "Engine/Time/DateTime.h"
#include "Engine/Time/TimeSpan.h"

/// Countdowns that outlive the process, each kept as a virtual start time in the preference store: a countdown of W
/// seconds with R left is stored as now + R - W, and reads back as start - now + W.
class TimerCoolDown {
 public:
  static constexpr std::string_view FMT = "O";

  static TimerCoolDown& Instance();

  /// Zero when nothing is stored.
  Engine::TimeSpan CreateTimerFirstOpen(const std::string& nameKey, int maxTime);
  /// A window that ends at midnight: the rest of a stored window on the same day of the month, else the rest of today.
  Engine::TimeSpan CreateTimerCoolDown(const std::string& nameKey, const std::string& maxTimeKey);
  static Engine::TimeSpan AddTime(int time) { return Engine::TimeSpan::FromSeconds(time); }
  void SaveTime(const std::string& nameKey, const std::string& maxTimeKey, Engine::TimeSpan currentTimer);
  void SaveTime(const std::string& nameKey, Engine::TimeSpan currentTimer, int maxTime);

  Engine::DateTime lastRewardTime;
  std::string lastRewardTimeStr;
  Engine::DateTime now;

 private:
  bool ReadStart(const std::string& nameKey);
  static int StoredWindow(const std::string& maxTimeKey, int fallback);
};
