#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Signal.h"

/// One numbered event of a boss's animation.
struct AnimationEvent {
  static void Describe(Engine::Schema<AnimationEvent>& schema);

  int index = 0;
  Engine::Signal<> eventFired;
};

/// Lets a boss's clips fire calls by number.
class AnimationEvents : public Engine::Component {
 public:
  static void Describe(Engine::Schema<AnimationEvents>& schema);

  /// The first entry of that number, if any.
  void FireEventByIndex(int index);
  void TestDebug(const std::string& text);

  std::vector<AnimationEvent> events;
};
