#pragma once

#include <memory>

#include "Engine/Scene/Component.h"

namespace Engine {

/// Owns the live objects, and takes their components through start, the updates and destruction. Engine-internal.
///
/// Nothing is freed except in `RunDestroys`, `UnloadScene` and `DestroyEverything`, after the last hook has returned.
/// That is what lets an object be destroyed from inside its own event, contact or routine.
class Lifecycle {
 public:
  /// The hidden parents of the active scene's top objects, and of those kept across scenes.
  static Object& SceneRoot();
  static Object& KeptRoot();

  /// The two steps that bring a tree to life once it has been built or copied, and attached.
  static void Assemble(Object& tree);
  static void Launch(Object& tree);

  static void RunStarts();
  /// The pending starts within `tree`, ahead of the frame's pass, which then passes them over.
  static void StartEarly(const Object& tree);
  static void RunUpdates();
  static void RunLateUpdates();
  static void RunDestroys();

  static void UnloadScene();
  /// Moves the children of `scene` to the top of the active scene, then wakes and starts them.
  static void EnterScene(std::unique_ptr<Object> scene);
  static void DestroyEverything();

  // For `Component` and `Object`.
  static void List(Component& component);
  static void Unlist(Component& component);
  static void NeverList(Component& component, Component::Pass pass);
  static void Doom(Object& object);
  static void Doom(Component& component);

 private:
  static Object& Root(Object*& root);
  static void Unload(Object*& root);
  static bool MayStart(const Component& component);
  static void Start(Component& component);
  static void RunPass(Component::Pass pass, void (Component::*hook)());
  static void Compact(Component::Pass pass);
  static void Retire(Object& tree);
  static void Retire(Component& component);
};

}  // namespace Engine
