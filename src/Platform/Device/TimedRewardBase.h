#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Time/Clock.h"
#include "Engine/Time/DateTime.h"
#include "Engine/Time/Routine.h"

namespace Platform {

/// The ground that a countdown reward stands on: the present moment, read once from the device clock and then carried
/// forward by the reward's own frames, and the news of that reading. Each kind of reward has its own instance and its
/// own notice, so that the hourly reward and the wheel's free spin never hear each other.
template <class T>
class TimedRewardBase : public Engine::Component {
 public:
  /// The last reward of this kind to wake; empty when there is none.
  static Engine::Ref<T> Instance() { return instance_; }

  /// The reward has read the clock: whether that failed, and why.
  static inline Engine::Event<bool, std::string> OnInitialize;

  bool IsInitialized() const { return initialized_; }
  bool HasConnectionError() const { return connectionError_; }
  const std::string& ErrorMessage() const { return errorMessage_; }
  Engine::DateTime CurrentTime() const { return now_; }

 protected:
  bool AgreesToWake() override {
    instance_ = static_cast<T*>(this);
    return true;
  }

  /// Reads the present moment. The device clock answers at once and never fails; the routine form leaves room for a
  /// source that takes a while.
  Engine::Routine InitializeDate() {
    now_ = Engine::Clock::Now();
    initialized_ = true;
    connectionError_ = false;
    errorMessage_.clear();
    co_return;
  }

  /// Moves the present moment on by real seconds, so that it needs no second reading.
  void AdvanceTime(double seconds) { now_ = now_.AddSeconds(seconds); }

 private:
  static inline Engine::Ref<T> instance_;

  Engine::DateTime now_;
  bool initialized_ = false;
  bool connectionError_ = false;
  std::string errorMessage_;
};

}  // namespace Platform
