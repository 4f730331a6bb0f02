#pragma once

#include "Engine/Scene/Component.h"

/// The hangar's bar of aircraft to choose from.
class StepBarSelectPlane : public Engine::Component {
 public:
  /// A trial flight was asked for.
  static inline bool isTryPlayGame = false;
};
