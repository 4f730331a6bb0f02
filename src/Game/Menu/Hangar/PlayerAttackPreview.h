#pragma once

#include "Engine/Scene/Component.h"

/// The hangar's live preview of an advanced weapon's shots.
class PlayerAttackPreview : public Engine::Component {
 public:
  /// Raised with the rocket's blast radius when the preview shows an upgrade of the rocket; the blast shown in the
  /// hangar follows it.
  static inline Engine::Event<float> OnChange;
};
