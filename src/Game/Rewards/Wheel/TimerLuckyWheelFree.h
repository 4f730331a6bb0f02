#pragma once

#include <string_view>

#include "Game/Rewards/Timers/HourlyCountdown.h"

/// The lucky wheel's free spin: one an hour, by the real clock and across launches.
class TimerLuckyWheelFree : public Rewards::HourlyCountdown<TimerLuckyWheelFree> {
 public:
  static constexpr std::string_view TIMED_REWARDS_TIME = "TimerLuckyWheel";
  static constexpr std::string_view FMT = "O";

  static void Describe(Engine::Schema<TimerLuckyWheelFree>& schema);

  void ClaimReward(int rewardIdx);

  void OnApplicationPause(bool paused) override;

 protected:
  void OnStart() override { Run(StartUp()); }
  void OnDestroy() override { Save(); }

 private:
  Engine::Routine StartUp();
  void Save() const;
};
