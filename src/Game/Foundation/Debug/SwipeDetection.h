#pragma once

#include "Engine/Scene/Component.h"

/// Testers' button that logs where the pointer is.
class SwipeDetection : public Engine::Component {
 public:
  static void Describe(Engine::Schema<SwipeDetection>& schema);

  void ShowSwipe();

  /// The swipe detector of the scene; nothing reads it.
  Engine::Ref<Engine::Object> quickSwipe;
};
