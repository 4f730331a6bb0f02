#include "Game/Rewards/Wheel/TimerLuckyWheelFree.h"

#include "Engine/Scene/Describe.h"
#include "Engine/Time/Task.h"

REGISTER_COMPONENT(TimerLuckyWheelFree);

void TimerLuckyWheelFree::Describe(Engine::Schema<TimerLuckyWheelFree>& schema) { DescribeCountdown(schema); }

Engine::Routine TimerLuckyWheelFree::StartUp() {
  co_await InitializeDate();
  if (HasConnectionError()) {
    OnInitialize.Raise(true, ErrorMessage());
  } else {
    ReadStart();
    OnInitialize.Raise(false, "");
  }
  Engine::EachFrame(this, [this] {
    if (IsInitialized()) CountDown();
  });
}

// Unlike the hourly reward, the start is kept only when it matters: at a pause, on leaving and at a claim.
void TimerLuckyWheelFree::Save() const {
  if (IsInitialized()) StoreStart();
}

void TimerLuckyWheelFree::OnApplicationPause(bool paused) {
  if (paused) Save();
}

void TimerLuckyWheelFree::ClaimReward(int rewardIdx) {
  timer = Length();
  canClaim = false;
  // On disk at once, so that a launch ended without its hooks does not give the spin again.
  Save();
  Platform::Preferences::Flush();
  onClaimPrize.Raise(rewardIdx);
}
