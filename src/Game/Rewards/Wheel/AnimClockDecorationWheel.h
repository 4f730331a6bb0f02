#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Signal.h"

/// Shakes the wheel's clock ornament: a swing out, a rattle, and a swing to the other side.
class AnimClockDecorationWheel : public Engine::Component {
 public:
  static void Describe(Engine::Schema<AnimClockDecorationWheel>& schema);

  void RunAnimation();

  Engine::Ref<Engine::Object> target;
  Engine::Signal<> events;
};
