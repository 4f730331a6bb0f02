#include "Engine/Time/Job.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Time/Time.h"

namespace Engine {
namespace {

// 0.8f is a hair more than 48 steps, and must not take 49.
constexpr double kTolerance = 1e-4;

}  // namespace

Job::Job(Lifetime owner, float firstDelay, float interval, std::function<void()> action)
    : owner_(owner), interval_(interval), action_(std::move(action)) {
  WaitFor(Seconds(firstDelay));
}

Job::Job(Lifetime owner, Routine routine) : owner_(owner), routine_(std::move(routine)) {
  routine_->handle_.promise().job = this;
}

bool Job::IsDue() const { return Time::Frame() > waitFrame_ && Clock() + kTolerance >= deadline_; }

void Job::Fire() {
  if (IsOver()) return;
  if (routine_) {
    FireRoutine();
  } else {
    FireTimer();
  }
}

void Job::WaitFor(Wait wait) {
  wait_ = wait;
  deadline_ = Clock() + wait.amount;
  waitFrame_ = Time::Frame();
}

void Job::UseRealTime() {
  if (!routine_) WaitFor(RealSeconds(wait_.amount));
}

void Job::Complete() {
  if (IsOver()) return;
  over_ = true;
  Guarded(onEnd);
}

double Job::Clock() const {
  if (wait_.kind == Wait::Kind::Seconds) return Time::Now();
  if (wait_.kind == Wait::Kind::RealSeconds) return Time::RealNow();
  return static_cast<double>(Time::Frame());
}

void Job::FireTimer() {
  // Counting from the deadline keeps an interval from drifting; one that has fallen behind does not catch up.
  deadline_ += interval_;
  if (deadline_ < Clock()) deadline_ = Clock() + interval_;

  // A timer is over before its last call, so that the action finds it no longer running.
  const bool last = callsLeft != kEndless && --callsLeft <= 0;
  over_ = last;
  Guarded(action_);
  if (last) Guarded(onEnd);
}

void Job::FireRoutine() {
  const Routine::Handle routine = routine_->handle_;
  Resume(routine);
  if (!routine.done()) return;
  if (const std::exception_ptr& failure = routine.promise().failure) Guarded([&] { std::rethrow_exception(failure); });
  Complete();
}

void Job::Resume(Routine::Handle routine) {
  if (Routine::Handle& inner = routine.promise().inner) {
    Resume(inner);
    if (!inner.done()) return;
    if (IsOver()) return;
    inner = {};
  }
  routine.resume();
}

void Job::Guarded(const std::function<void()>& action) const {
  try {
    if (action) action();
  } catch (...) {
    Log::CurrentException(owner_.Whereabouts());
  }
}

}  // namespace Engine
