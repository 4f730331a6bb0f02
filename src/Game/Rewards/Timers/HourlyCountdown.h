#pragma once

#include "Engine/Core/Schema.h"
#include "Engine/Time/DateTime.h"
#include "Engine/Time/Time.h"
#include "Engine/Time/TimeSpan.h"
#include "Game/Rewards/Timers/StoredTime.h"
#include "Platform/Device/TimedRewardBase.h"
#include "Platform/Storage/Preferences.h"

namespace Rewards {

/// What the hourly reward and the lucky wheel's free spin share: a countdown of `maxTime` from a start kept in the
/// preference store under `Derived::TIMED_REWARDS_TIME`, after which the player may claim. Each derived type has events
/// of its own. When the start is stored is each type's own.
template <typename Derived>
class HourlyCountdown : public Platform::TimedRewardBase<Derived> {
 public:
  static inline Engine::Event<> onCanClaim;
  static inline Engine::Event<int> onClaimPrize;

  /// The length and the operations that content binds, the same on both.
  static void DescribeCountdown(Engine::Schema<Derived>& schema) {
    schema.Field("maxTime", static_cast<float Derived::*>(&Derived::maxTime));
    schema.Operation("ClaimReward", &Derived::ClaimReward);
    schema.Operation("Reset", static_cast<void (Derived::*)()>(&Derived::Reset));
    schema.Operation("CanClaimTimed", static_cast<void (Derived::*)()>(&Derived::CanClaimTimed));
    schema.Operation("ResetCoolDown", static_cast<void (Derived::*)()>(&Derived::ResetCoolDown));
  }

  void Reset() {
    Platform::Preferences::DeleteKey(Derived::TIMED_REWARDS_TIME);
    canClaim = true;
    timer = {};
    onCanClaim.Raise();
  }
  void CanClaimTimed() { canClaim = true; }
  void ResetCoolDown() { canClaim = false; }
  bool GetClaim() const { return canClaim; }

  float maxTime = 3600;  // seconds
  Engine::TimeSpan timer;
  Engine::DateTime lastRewardTime;
  bool canClaim = false;

 protected:
  /// A fresh install, or a start that does not read, waits the full length.
  void ReadStart() {
    timer = Length();
    if (const auto start = ReadStoredTime(Platform::Preferences::GetString(Derived::TIMED_REWARDS_TIME))) {
      lastRewardTime = *start;
      timer = lastRewardTime + Length() - this->CurrentTime();
    }
  }

  /// One frame of real time. True while the countdown still runs; false once the reward can be claimed.
  bool CountDown() {
    const double seconds = Engine::Time::RealDelta();
    this->AdvanceTime(seconds);
    if (canClaim) return false;
    timer -= Engine::TimeSpan::FromSeconds(seconds);
    if (timer > Engine::TimeSpan{}) return true;
    canClaim = true;
    onCanClaim.Raise();
    return false;
  }

  /// When the running countdown began, as it is stored.
  void StoreStart() const {
    Platform::Preferences::SetString(Derived::TIMED_REWARDS_TIME,
                                     (this->CurrentTime() + timer - Length()).ToRoundTrip());
  }

  Engine::TimeSpan Length() const { return Engine::TimeSpan::FromSeconds(maxTime); }
};

}  // namespace Rewards
