#pragma once

#include "Game/Player/Bullets/FriendlyBullet.h"

/// A bullet of the main gun.
class PlayerBullet : public FriendlyBullet {
 protected:
  void OnWake() override;
};
