#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Signal.h"

/// A landmark that drifts down with the ground. Its pictures stay hidden until it nears the screen.
class DecorationBehavior : public Engine::Component {
 public:
  static void Describe(Engine::Schema<DecorationBehavior>& schema);

  void ActiveDecor();
  void DestroyDecorMaster() { Owner().SetActive(false); }

  /// Of all decorations; `DecorationManager` sets it.
  static inline float speed = 0;

  std::vector<Engine::Ref<Engine::Object>> listDecor;
  int countDecor = 0;
  Engine::Vec2 postionFireEvent{0};
  /// Raised once, in the first frame that finds the decoration close to `postionFireEvent`.
  Engine::Signal<> eventFired;
  bool activeFireEvent = false;

 protected:
  void OnWake() override;

 private:
  void OnUpdate() override;
};
