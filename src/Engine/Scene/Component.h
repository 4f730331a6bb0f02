#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Object.h"
#include "Engine/Time/Task.h"
#include "Engine/Time/Time.h"

namespace Engine {

class Collider;
template <class T>
class Schema;

/// A piece of behaviour on an object. A subclass overrides the hooks it needs, says in `Describe` what content may set
/// and call, and is made known with `REGISTER_COMPONENT` in its source file.
///
/// An exception ends only the hook that it came from, and is logged as an error with the object's path.
class Component : public Tracked {
 public:
  static void Describe(Schema<Component>& schema);

  Component();
  ~Component() override;

  /// The object that this is on. Not yet known in a constructor.
  Object& Owner() const { return *owner_; }
  std::string Whereabouts() const override;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object that is active in the hierarchy: the time between `OnEnable` and `OnDisable`.
  bool IsActiveAndEnabled() const { return running_; }

  /// Removes this component alone, at the end of the frame.
  void DestroyComponent();

  /// Runs the routine up to its first wait, and the rest later. It ends when the object is deactivated, but not when
  /// the component is disabled. On an inactive object nothing runs.
  Task Run(Routine routine);
  void StopRoutines();
  /// Makes a task one that the next disable completes.
  Task EndAtDisable(Task task);

  /// Wakes and enables a component whose turn has not come yet, while its scene or object is being activated.
  void WakeNow() { Refresh(); }

  /// Calls a hook on every component of the object that has woken, in order. For the engine's contacts and pools.
  template <class... Parameters, class... Arguments>
  static void Broadcast(Object& object, void (Component::*hook)(Parameters...), Arguments&&... arguments);

  // Hooks that other parts of the engine call. A disabled component gets them too.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnSpawned() {}
  virtual void OnDespawned() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  /// For `check-content`: calls `ReportProblem` for what the fields' types cannot rule out. Nothing has woken.
  virtual void CheckContent() const {}

 protected:
  /// Asked just before waking. A component that says no gets no hook at all, ever.
  virtual bool AgreesToWake() { return true; }
  /// Once, when the object first becomes active, also for a disabled component.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  /// Once, before the first update.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only for a component that has woken.
  virtual void OnDestroy() {}

  // Bookkeeping hooks, for components that derive state from the tree. They are called on inactive objects too.
  /// The fields of the whole tree have been loaded or copied and it is in place. Parents come first.
  virtual void OnAssembled() {}
  virtual void OnParentChanged() {}
  /// A child was added, removed, moved among its siblings, activated or deactivated.
  virtual void OnChildrenChanged() {}

  /// Logs an error with the file and line that the object was written in.
  void ReportProblem(std::string_view problem) const;

 private:
  friend class Lifecycle;
  friend class Object;

  enum Pass { kUpdate, kLateUpdate, kPassCount };
  static constexpr int kUnlisted = -1;
  static constexpr int kNeverListed = -2;

  // Once a frame while active and enabled. These two take the component off their list, so that one which overrides
  // neither costs nothing; they are private to keep an override from calling them.
  virtual void OnUpdate();
  virtual void OnLateUpdate();

  /// Calls whichever of wake, enable and disable the component's state now asks for.
  void Refresh();
  void Call(void (Component::*hook)());
  void ReportException() const;

  Object* owner_ = nullptr;
  int slots_[kPassCount] = {kUnlisted, kUnlisted};
  bool enabled_ = true;
  bool running_ = false;
  bool awake_ = false;
  bool started_ = false;
  bool startPending_ = false;
  bool doomed_ = false;
  bool retired_ = false;
  std::vector<Task> routines_;
  std::vector<Task> timers_;
};

template <class... Parameters, class... Arguments>
void Component::Broadcast(Object& object, void (Component::*hook)(Parameters...), Arguments&&... arguments) {
  for (size_t i = 0, count = object.Components().size(); i < count; ++i) {
    Component& component = *object.Components()[i];
    if (!component.awake_ || component.retired_) continue;
    try {
      (component.*hook)(arguments...);
    } catch (...) {
      component.ReportException();
    }
  }
}

}  // namespace Engine
