/*
 * Runs the frame's phases in a fixed order, and sends the notices of a pause and of the shutdown.
 * A Step object counts each such piece of work while it lasts, and the matching event is raised
 * only after that object is gone.
 */
#include "Engine/Application.h"

#include "Engine/Core/Completions.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Lifecycle.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Time/Scheduler.h"
#include "Engine/Time/Timeline.h"
#include "Engine/UI/Gui.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Pointer.h"

namespace Engine::Application {
namespace {

bool isPaused = false;
bool quitRequested = false;
// A count and not a flag, because steps nest: a pause set during a frame takes it from 1 to 2 and
// back to 1, and the frame still counts as under way.
int stepsUnderWay = 0;

/// Marks a step of the application (a frame, a pause, the shutdown), whose effects settle together when it ends.
class Step {
 public:
  Step() { ++stepsUnderWay; }
  ~Step() { --stepsUnderWay; }
  Step(const Step&) = delete;
  Step& operator=(const Step&) = delete;
};

void CollectActive(const Object& parent, std::vector<Ref<Object>>& objects) {
  for (const auto& child : parent.ChildList()) {
    // Skipping an inactive object skips everything below it too, even children that are active
    // themselves.
    if (!child->IsActive()) continue;
    objects.emplace_back(*child);
    CollectActive(*child, objects);
  }
}

std::vector<Ref<Object>> ActiveObjects() {
  std::vector<Ref<Object>> objects;
  for (const Object* root : Scenes::Roots()) CollectActive(*root, objects);
  return objects;
}

/// The frame's work, in the engine's order.
void RunSteps() {
  const Step step;
  Time::Advance();

  Completions::Deliver();
  Input::Latch();
  Pointer::Dispatch();

  Physics::Step();

  Lifecycle::RunStarts();
  Lifecycle::RunUpdates();

  Scheduler::RunDue();
  Timeline::StepAll();

  // Clip players pose in this phase, so their values land on top of what the updates and the
  // scheduler wrote.
  Lifecycle::RunLateUpdates();
  Scheduler::RunEndOfFrame();
  Scheduler::Sweep();

  Lifecycle::RunDestroys();
  Scenes::RunPendingLoad();

  Gui::EndFrame();
  Layout::RunPending();
}

}  // namespace

void RunFrame() {
  RunSteps();
  FrameEnded.Raise();
}

bool IsInStep() { return stepsUnderWay > 0; }

void SetPaused(bool paused) {
  // Setting the same state again sends no notices. The flag changes before the hooks run, so they
  // already read the new state.
  if (std::exchange(isPaused, paused) == paused) return;
  {
    const Step step;
    // The objects are gathered before the first hook runs, so a hook may add or remove children
    // without upsetting the walk over the tree.
    for (const Ref<Object>& object : ActiveObjects())
      Component::Broadcast(*object, &Component::OnApplicationPause, paused);
  }
  PauseChanged.Raise(paused);
}

bool IsPaused() { return isPaused; }

void RequestQuit() { quitRequested = true; }

bool IsQuitRequested() { return quitRequested; }

void Shutdown() {
  {
    const Step step;
    for (const Ref<Object>& object : ActiveObjects()) Component::Broadcast(*object, &Component::OnApplicationQuit);
    Lifecycle::DestroyEverything();
    Scheduler::Clear();
  }
  Ended.Raise();
}

}  // namespace Engine::Application
