#pragma once

#include "Game/Enemy/Flyers/BossChild.h"

/// A launched drone. After its climb it hunts the player until one of them is hit.
class EnemyChidBoss2 : public BossChild {
 private:
  void OnEnable() override;
  void OnUpdate() override;
  Engine::Routine Launch();

  /// Launched.
  bool loop = false;
  /// "Turn" has yet to be played.
  bool checkAnim = true;
};
