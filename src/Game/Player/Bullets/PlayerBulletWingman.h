#pragma once

#include "Game/Player/Bullets/FriendlyBullet.h"

/// A bullet of the wingman.
class PlayerBulletWingman : public FriendlyBullet {
 protected:
  void OnWake() override;
};
