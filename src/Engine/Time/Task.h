#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Engine/Core/Ref.h"
#include "Engine/Time/Routine.h"

namespace Engine {

class Component;
class Job;

/// A handle to something scheduled. Dropping it cancels nothing, and everything on an empty or ended one is harmless.
class Task {
 public:
  Task() = default;
  explicit Task(Ref<Job> job) : job_(job) {}

  bool IsRunning() const;
  /// A routine that cancels itself goes on to its next wait.
  void Cancel() const;
  /// Ends it early as if it had run out, so that its `OnEnd` action is called.
  void Complete() const;

  // Options for timers, to be chained onto the call that makes one.
  Task InRealTime() const;
  /// Ends a repeating timer after that many calls, which must be at least one.
  Task Times(int count) const;
  /// Called after the last call, or when a disable ends the timer; not when it is cancelled.
  Task OnEnd(std::function<void()> action) const;
  Task Tagged(std::string tag) const;

  /// Lets a routine `co_await` the task.
  Routine Finished() const;

 private:
  Ref<Job> job_;
};

// Nothing runs inside these calls: a time of 0 means the next frame, and an interval of 0 every frame.

/// Timers that end at the component's next disable. One made while it is already hidden still fires.
Task After(Component& owner, float seconds, std::function<void()> action);
Task Every(Component& owner, float interval, std::function<void()> action);

/// Timers that hiding does not end. They last until they are cancelled or their owner is destroyed.
Task DelayedCall(Lifetime owner, float seconds, std::function<void()> action);
Task Repeat(Lifetime owner, float firstDelay, float interval, std::function<void()> action);
Task EachFrame(Lifetime owner, std::function<void()> action);

/// Like `Component::Run`, for a routine that hiding does not end.
Task RunUntilDestroyed(Lifetime owner, Routine routine);

void CancelTagged(std::string_view tag);

}  // namespace Engine
