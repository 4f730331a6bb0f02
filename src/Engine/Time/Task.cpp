/*
 * Creates timers and routines as jobs that the scheduler owns, and hands out `Task` handles to
 * them. Each handle call goes through a `Ref`, which is tested first because the job may have been
 * freed.
 */
#include "Engine/Time/Task.h"

#include "Engine/Scene/Component.h"
#include "Engine/Time/Job.h"
#include "Engine/Time/Scheduler.h"

namespace Engine {
namespace {

// Takes the task by value, so that the coroutine holds its own copy across waits.
Routine WhileRunning(Task task) {
  while (task.IsRunning()) co_await NextFrame();
}

Task StartTimer(Lifetime owner, float firstDelay, float interval, std::function<void()> action) {
  return Task(Scheduler::Add(std::make_unique<Job>(owner, firstDelay, interval, std::move(action))));
}

}  // namespace

bool Task::IsRunning() const { return job_ && !job_->IsOver(); }

void Task::Cancel() const {
  if (job_) job_->Cancel();
}

void Task::Complete() const {
  if (job_) job_->Complete();
}

Task Task::InRealTime() const {
  if (job_) job_->UseRealTime();
  return *this;
}

Task Task::Times(int count) const {
  if (job_) job_->callsLeft = count;
  return *this;
}

Task Task::OnEnd(std::function<void()> action) const {
  if (job_) job_->onEnd = std::move(action);
  return *this;
}

Task Task::Tagged(std::string tag) const {
  if (job_) job_->tag = std::move(tag);
  return *this;
}

Routine Task::Finished() const { return WhileRunning(*this); }

Task After(Component& owner, float seconds, std::function<void()> action) {
  // The timer itself is an ordinary `DelayedCall`; registering it with the component is what ties
  // it to the next disable.
  return owner.EndAtDisable(DelayedCall(owner, seconds, std::move(action)));
}

Task Every(Component& owner, float interval, std::function<void()> action) {
  return owner.EndAtDisable(Repeat(owner, interval, interval, std::move(action)));
}

Task DelayedCall(Lifetime owner, float seconds, std::function<void()> action) {
  return StartTimer(owner, seconds, 0, std::move(action)).Times(1);
}

Task Repeat(Lifetime owner, float firstDelay, float interval, std::function<void()> action) {
  return StartTimer(owner, firstDelay, interval, std::move(action));
}

// With no delay and no interval it is due in each later frame, but not in the one that made it.
Task EachFrame(Lifetime owner, std::function<void()> action) { return StartTimer(owner, 0, 0, std::move(action)); }

Task RunUntilDestroyed(Lifetime owner, Routine routine) {
  Job& job = Scheduler::Add(std::make_unique<Job>(owner, std::move(routine)));
  // Runs the routine to its first wait inside this call. It may already be over afterwards, yet
  // `job` stays valid, because ended jobs are freed only in `Sweep`.
  job.Fire();
  return Task(job);
}

void CancelTagged(std::string_view tag) { Scheduler::CancelTagged(tag); }

}  // namespace Engine
