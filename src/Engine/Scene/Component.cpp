/*
 * Takes a component through waking, enabling and disabling, and keeps the tasks tied to it.
 * Changes of state meet in `Refresh`, which compares what should run with what does and calls the
 * hooks through `Call`, so an exception in one is logged and the transition goes on.
 */
#include "Engine/Scene/Component.h"

#include <fmt/format.h>

#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Scene/Lifecycle.h"
#include "Engine/Time/Scheduler.h"

namespace Engine {
namespace {

Task Remember(std::vector<Task>& tasks, Task task) {
  // Finished tasks are swept out only when the vector would otherwise have to grow.
  if (tasks.size() == tasks.capacity()) std::erase_if(tasks, [](const Task& old) { return !old.IsRunning(); });
  return tasks.emplace_back(task);
}

// Ending a task can add others, which then wait for the next time.
void CompleteAll(std::vector<Task>& tasks) {
  if (tasks.empty()) return;
  for (const Task& task : std::exchange(tasks, {})) task.Complete();
}

}  // namespace

void Component::Describe(Schema<Component>&) {}

Component::Component() = default;

Component::~Component() { Lifecycle::Unlist(*this); }

std::string Component::Whereabouts() const {
  return fmt::format("{} ({})", owner_ ? owner_->Path() : "", TypeName(typeid(*this)));
}

void Component::SetEnabled(bool enabled) {
  // Before waking, only the flag is kept; `Refresh` reads it once the component wakes.
  enabled_ = enabled;
  if (awake_) Refresh();
}

void Component::DestroyComponent() {
  if (!std::exchange(doomed_, true)) Lifecycle::Doom(*this);
}

Task Component::Run(Routine routine) {
  if (!owner_->IsActiveInHierarchy()) return {};
  Job& job = Scheduler::Add(std::make_unique<Job>(*this, std::move(routine)));
  // Remembered before it is fired, so that a `StopRoutines` called meanwhile finds it too.
  const Task task = Remember(routines_, Task(job));
  job.Fire();
  return task;
}

void Component::StopRoutines() {
  for (const Task& routine : routines_) routine.Cancel();
  routines_.clear();
}

Task Component::EndAtDisable(Task task) { return Remember(timers_, task); }

void Component::ReportProblem(std::string_view problem) const {
  Log::Error(fmt::format("{}: {}: {}", owner_->WrittenAt().ToString(), Whereabouts(), problem));
}

void Component::OnUpdate() { Lifecycle::NeverList(*this, kUpdate); }

void Component::OnLateUpdate() { Lifecycle::NeverList(*this, kLateUpdate); }

// Each flag is set before its hook, so a hook that comes back here does not repeat the step.
// `enabled_` is read after `OnWake`: a component that disables itself there never gets `OnEnable`.
// One that does not agree to wake is retired, and later calls do nothing.
void Component::Refresh() {
  if (retired_) return;
  if (!awake_ && owner_->IsActiveInHierarchy()) {
    awake_ = true;
    retired_ = !AgreesToWake();
    if (retired_) return;
    Call(&Component::OnWake);
  }
  const bool shouldRun = enabled_ && owner_->IsActiveInHierarchy();
  if (shouldRun == running_) return;
  running_ = shouldRun;
  if (running_) {
    Lifecycle::List(*this);
    Call(&Component::OnEnable);
  } else {
    Lifecycle::Unlist(*this);
    CompleteAll(timers_);
    Call(&Component::OnDisable);
  }
}

void Component::Call(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (...) {
    ReportException();
  }
}

void Component::ReportException() const { Log::CurrentException(Whereabouts()); }

}  // namespace Engine
