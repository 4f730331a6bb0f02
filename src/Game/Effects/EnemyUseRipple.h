#pragma once

#include "Engine/Scene/Component.h"

/// Sets off a ripple from its place whenever it is shown.
class EnemyUseRipple : public Engine::Component {
 protected:
  void OnEnable() override;
};
