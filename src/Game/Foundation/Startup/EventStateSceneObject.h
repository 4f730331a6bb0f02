#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Signal.h"

/// Lets content bind calls to the moments of an object's life.
class EventStateSceneObject : public Engine::Component {
 public:
  static void Describe(Engine::Schema<EventStateSceneObject>& schema);

  /// Deactivates the object a moment later.
  void DeactiveSceneObject(Engine::Ref<Engine::Object> input);

  Engine::Signal<> onAwake;
  Engine::Signal<> onStart;
  Engine::Signal<> onEnable;
  Engine::Signal<> onDisable;

 protected:
  void OnWake() override { onAwake.Raise(); }
  void OnStart() override { onStart.Raise(); }
  void OnEnable() override { onEnable.Raise(); }
  void OnDisable() override { onDisable.Raise(); }
};
