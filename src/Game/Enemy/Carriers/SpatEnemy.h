#pragma once

#include "Game/BattleShip/GunShip.h"

/// A hatch on a battleship: a turret that launches the free turns "FreeTurn1" or "FreeTurn2".
class SpatEnemy : public GunShip {
 public:
  static void Describe(Engine::Schema<SpatEnemy>& schema);

  // At once, and then every `timeDelay`. Each call adds another launcher.
  void SpawnEnemy();
  void SpawnEnemy2();

  float timeDelay = 4;  // seconds

 protected:
  void OnWake() override;

 private:
  void Launch(const char* turn);
};
