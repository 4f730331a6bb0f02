#pragma once

#include <string_view>

#include "Game/Rewards/Timers/HourlyCountdown.h"

/// The hourly reward: an hour's countdown, kept in the preference store while it runs, after which the player may
/// claim.
class TimeReward : public Rewards::HourlyCountdown<TimeReward> {
 public:
  static constexpr std::string_view TIMED_REWARDS_TIME = "Key_TimeReward";
  static constexpr std::string_view FMT = "O";

  static void Describe(Engine::Schema<TimeReward>& schema);

  void ClaimReward(int rewardIdx);

 protected:
  void OnStart() override { Run(StartUp()); }

 private:
  void OnUpdate() override;
  Engine::Routine StartUp();
};
