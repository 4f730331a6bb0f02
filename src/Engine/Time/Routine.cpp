/*
 * Links coroutines to the `Job` that resumes them, and lets one routine await another under the
 * same job.
 */
#include "Engine/Time/Routine.h"

#include "Engine/Time/Job.h"

namespace Engine {

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void Routine::promise_type::unhandled_exception() { failure = std::current_exception(); }

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
  job->WaitFor(wait);
  return {};
}

// Starts the inner routine at once. If it ends without waiting, the outer one continues
// immediately, unless the job is over; otherwise `inner` tells the job which to resume first.
bool Routine::promise_type::Nested::await_suspend(Handle outer) const {
  inner.handle_.promise().job = outer.promise().job;
  inner.handle_.resume();
  if (inner.handle_.done() && !outer.promise().job->IsOver()) return false;
  outer.promise().inner = inner.handle_;
  return true;
}

void Routine::promise_type::Nested::await_resume() const {
  if (const std::exception_ptr& failure = inner.handle_.promise().failure) std::rethrow_exception(failure);
}

Routine Until(std::function<bool()> condition) {
  while (!condition()) co_await NextFrame();
}

}  // namespace Engine
