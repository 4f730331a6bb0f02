#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Signal.h"

/// Makes calls on the back key, besides whatever `KivManager` does with it.
class NavBack : public Engine::Component {
 public:
  static void Describe(Engine::Schema<NavBack>& schema);

  /// Those that answer the back key now: enabled, on shown objects.
  static int RunningCount() { return running; }

  Engine::Signal<> eventBack;

 private:
  void OnEnable() override { ++running; }
  void OnDisable() override { --running; }
  void OnUpdate() override;

  static inline int running = 0;
};

/// Keeps the `NavBack` on its object enabled only while the back key has nothing to close and no page to return to,
/// nor another `NavBack` shown, such as a notice's that hides it.
class LastResortBack : public Engine::Component {
 private:
  // Late, so that the key which closes the last popup does not count twice.
  void OnLateUpdate() override;
};
