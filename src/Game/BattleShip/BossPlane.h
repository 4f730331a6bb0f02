#pragma once

#include <vector>

#include "Game/BattleShip/BattleShip.h"

namespace Engine {
class CircleCollider;
}

/// A boss that flies: a battleship body with its HP bar on the HUD, which drops an item now and then.
class BossPlane : public BattleShip {
 public:
  static void Describe(Engine::Schema<BossPlane>& schema);

  void Restart() override;
  /// Whatever hurts it, the bar follows, and the first fatal hit ends the fight once.
  void OnTakeDamage(int damage) override;

  void SetSpeed(float speed);
  void SetBox();
  void StopPath();
  void DropItem();
  void DropStar();

  std::vector<Engine::Template> TypeItem;
  Engine::Ref<Engine::CircleCollider> box;
  // Seconds.
  float timeLoopDropItem = 15;
  float timeStartLoop = 10;

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  Engine::Routine Announce();
  Engine::Routine ShowBar();
  void ShowHealth() const;
  void EndFight();

  Engine::Task dropping_;
  bool fightEnded_ = false;
};
