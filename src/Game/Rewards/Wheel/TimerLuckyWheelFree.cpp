#include "Game/Rewards/Wheel/TimerLuckyWheelFree.h"

#include "Engine/Scene/Describe.h"
#include "Engine/Time/Task.h"
#include "Game/Rewards/Timers/StoredTime.h"
#include "Platform/Storage/Preferences.h"

namespace Preferences = Platform::Preferences;

REGISTER_COMPONENT(TimerLuckyWheelFree);

void TimerLuckyWheelFree::Describe(Engine::Schema<TimerLuckyWheelFree>& schema) {
  schema.Field("maxTime", &TimerLuckyWheelFree::maxTime);
  schema.Operation("ClaimReward", &TimerLuckyWheelFree::ClaimReward);
  schema.Operation("Reset", &TimerLuckyWheelFree::Reset);
  schema.Operation("CanClaimTimed", &TimerLuckyWheelFree::CanClaimTimed);
  schema.Operation("ResetCoolDown", &TimerLuckyWheelFree::ResetCoolDown);
}

Engine::Routine TimerLuckyWheelFree::StartUp() {
  co_await InitializeDate();
  if (HasConnectionError()) {
    OnInitialize.Raise(true, ErrorMessage());
  } else {
    // Absent, or not readable: the first free spin is an hour away.
    timer = Length();
    if (const auto start = Rewards::ReadStoredTime(Preferences::GetString(TIMED_REWARDS_TIME))) {
      lastRewardTime = *start;
      timer = lastRewardTime - CurrentTime() + Length();
    }
    OnInitialize.Raise(false, "");
  }
  Engine::EachFrame(this, [this] { Step(); });
}

void TimerLuckyWheelFree::Step() {
  if (!IsInitialized()) return;
  const double seconds = Engine::Time::RealDelta();
  AdvanceTime(seconds);
  if (canClaim) return;
  timer -= Engine::TimeSpan::FromSeconds(seconds);
  if (timer <= Engine::TimeSpan{}) {
    canClaim = true;
    onCanClaim.Raise();
  }
}

void TimerLuckyWheelFree::Save() const {
  if (!IsInitialized()) return;
  Preferences::SetString(TIMED_REWARDS_TIME, (CurrentTime() + timer - Length()).ToRoundTrip());
}

void TimerLuckyWheelFree::OnApplicationPause(bool paused) {
  if (paused) Save();
}

void TimerLuckyWheelFree::ClaimReward(int rewardIdx) {
  timer = Length();
  canClaim = false;
  // Stored at once, so that a launch ended without its hooks does not give the spin again.
  Save();
  onClaimPrize.Raise(rewardIdx);
}

void TimerLuckyWheelFree::Reset() {
  Preferences::DeleteKey(TIMED_REWARDS_TIME);
  canClaim = true;
  timer = {};
  onCanClaim.Raise();
}
