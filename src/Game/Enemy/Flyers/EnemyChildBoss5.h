#pragma once

#include "Game/Enemy/Flyers/BossChild.h"

/// A launched fighter. After its climb it goes for the player; its `ID` says for how long, and what it does then.
class EnemyChildBoss5 : public BossChild {
 private:
  void OnEnable() override;
  void OnUpdate() override;
  /// "Enemy39" rolls over, and from then on is torn between the player and the middle of the field.
  void HuntThenCircle();
  /// "FollowPlaneShip" flies straight on.
  void HuntThenCoast();

  /// Seconds since the climb.
  float temp = 0;
  Engine::Vec2 lastPos{0};
};
