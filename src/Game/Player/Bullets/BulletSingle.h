#pragma once

#include "Engine/Scene/Component.h"

/// Gives its bullet a short life.
class BulletSingle : public Engine::Component {
 protected:
  void OnEnable() override;
};
