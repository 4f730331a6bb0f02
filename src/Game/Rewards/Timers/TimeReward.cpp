#include "Game/Rewards/Timers/TimeReward.h"

#include "Engine/Scene/Describe.h"
#include "Game/Rewards/Timers/StoredTime.h"
#include "Platform/Storage/Preferences.h"

namespace Preferences = Platform::Preferences;

REGISTER_COMPONENT(TimeReward);

void TimeReward::Describe(Engine::Schema<TimeReward>& schema) {
  schema.Field("maxTime", &TimeReward::maxTime);
  schema.Operation("ClaimReward", &TimeReward::ClaimReward);
  schema.Operation("Reset", &TimeReward::Reset);
  schema.Operation("CanClaimTimed", &TimeReward::CanClaimTimed);
  schema.Operation("ResetCoolDown", &TimeReward::ResetCoolDown);
}

Engine::Routine TimeReward::StartUp() {
  co_await InitializeDate();
  if (HasConnectionError()) {
    OnInitialize.Raise(true, ErrorMessage());
    co_return;
  }
  // A fresh install, or a start that does not read, waits a full hour.
  timer = Length();
  if (const auto start = Rewards::ReadStoredTime(Preferences::GetString(TIMED_REWARDS_TIME))) {
    lastRewardTime = *start;
    timer = lastRewardTime + Length() - CurrentTime();
  }
  OnInitialize.Raise(false, "");
}

void TimeReward::OnUpdate() {
  if (!IsInitialized()) return;
  const double seconds = Engine::Time::RealDelta();
  AdvanceTime(seconds);
  if (canClaim) return;
  timer -= Engine::TimeSpan::FromSeconds(seconds);
  if (timer <= Engine::TimeSpan{}) {
    canClaim = true;
    onCanClaim.Raise();
  } else {
    Preferences::SetString(TIMED_REWARDS_TIME, (CurrentTime() + timer - Length()).ToRoundTrip());
  }
}

void TimeReward::ClaimReward(int rewardIdx) {
  timer = Length();
  Preferences::SetString(TIMED_REWARDS_TIME, CurrentTime().ToRoundTrip());
  canClaim = false;
  onClaimPrize.Raise(rewardIdx);
}

void TimeReward::Reset() {
  Preferences::DeleteKey(TIMED_REWARDS_TIME);
  canClaim = true;
  timer = {};
  onCanClaim.Raise();
}
