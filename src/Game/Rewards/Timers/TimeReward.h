#pragma once

#include <string_view>

#include "Engine/Time/DateTime.h"
#include "Engine/Time/TimeSpan.h"
#include "Platform/Device/TimedRewardBase.h"

/// The hourly reward: an hour's countdown, kept in the preference store while it runs, after which the player may
/// claim.
class TimeReward : public Platform::TimedRewardBase<TimeReward> {
 public:
  static constexpr std::string_view TIMED_REWARDS_TIME = "Key_TimeReward";
  static constexpr std::string_view FMT = "O";

  static inline Engine::Event<> onCanClaim;
  static inline Engine::Event<int> onClaimPrize;

  static void Describe(Engine::Schema<TimeReward>& schema);

  void ClaimReward(int rewardIdx);
  void Reset();
  void CanClaimTimed() { canClaim = true; }
  void ResetCoolDown() { canClaim = false; }
  bool GetClaim() const { return canClaim; }

  float maxTime = 3600;  // seconds
  Engine::TimeSpan timer;
  Engine::DateTime lastRewardTime;
  bool canClaim = false;

 protected:
  void OnStart() override { Run(StartUp()); }

 private:
  void OnUpdate() override;
  Engine::Routine StartUp();
  Engine::TimeSpan Length() const { return Engine::TimeSpan::FromSeconds(maxTime); }
};
