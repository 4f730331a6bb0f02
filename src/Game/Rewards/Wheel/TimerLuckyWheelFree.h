#pragma once

#include <string_view>

#include "Engine/Time/DateTime.h"
#include "Engine/Time/TimeSpan.h"
#include "Platform/Device/TimedRewardBase.h"

/// The lucky wheel's free spin: one an hour, by the real clock and across launches.
class TimerLuckyWheelFree : public Platform::TimedRewardBase<TimerLuckyWheelFree> {
 public:
  static constexpr std::string_view TIMED_REWARDS_TIME = "TimerLuckyWheel";
  static constexpr std::string_view FMT = "O";

  static inline Engine::Event<> onCanClaim;
  static inline Engine::Event<int> onClaimPrize;

  static void Describe(Engine::Schema<TimerLuckyWheelFree>& schema);

  void ClaimReward(int rewardIdx);
  void Reset();
  void CanClaimTimed() { canClaim = true; }
  void ResetCoolDown() { canClaim = false; }
  bool GetClaim() const { return canClaim; }

  void OnApplicationPause(bool paused) override;

  Engine::DateTime lastRewardTime;
  Engine::TimeSpan timer;
  float maxTime = 3600;  // seconds
  bool canClaim = false;

 protected:
  void OnStart() override { Run(StartUp()); }
  void OnDestroy() override { Save(); }

 private:
  Engine::Routine StartUp();
  void Step();
  void Save() const;
  Engine::TimeSpan Length() const { return Engine::TimeSpan::FromSeconds(maxTime); }
};
