/*
 * Waits for the date to initialize, reads the stored start, and then counts down on the updates
 * that follow, storing the start again while time remains.
 */
#include "Game/Rewards/Timers/TimeReward.h"

#include "Engine/Scene/Describe.h"

REGISTER_COMPONENT(TimeReward);

void TimeReward::Describe(Engine::Schema<TimeReward>& schema) { DescribeCountdown(schema); }

Engine::Routine TimeReward::StartUp() {
  co_await InitializeDate();
  if (HasConnectionError()) {
    OnInitialize.Raise(true, ErrorMessage());
    co_return;
  }
  ReadStart();
  OnInitialize.Raise(false, "");
}

void TimeReward::OnUpdate() {
  if (!IsInitialized()) return;
  // The start is kept on every frame that the countdown runs.
  if (CountDown()) StoreStart();
}

void TimeReward::ClaimReward(int rewardIdx) {
  timer = Length();
  // Runs after the timer is refilled, so the stored start equals the current time.
  StoreStart();
  canClaim = false;
  onClaimPrize.Raise(rewardIdx);
}
