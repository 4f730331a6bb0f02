#pragma once

#include "Game/Enemy/BaseEnemyTarnel.h"

class BattleShip;

/// A turret that rides on a battleship.
class GunShip : public BaseEnemyTarnel {
 public:
  // The turn that spawns it sets these. The offset is in the body's own space.
  Engine::Ref<BattleShip> battleshipBody;
  Engine::Vec2 offsetToBody{0};

 protected:
  void OnUpdate() override;
};
