#pragma once

#include "Game/BattleShip/BattleShip.h"

namespace Engine {
class Animator;
}

/// A carrier plane: a battleship body that launches the free turn "FreeTurn1" from its deck.
class PlaneFather : public BattleShip {
 public:
  static void Describe(Engine::Schema<PlaneFather>& schema);

  /// At once, and then every three seconds. Each call adds another launcher.
  void SpawnEnemy();
  void DropStar(Engine::Template coin);
  void DropRandomStar() { DropStar({}); }
  /// Leaves the wreck, when there is one, beside the carrier.
  void SetObjectDie(Engine::Template wreck);

  Engine::Vec2 lastPos{0};
  Engine::Ref<Engine::Animator> anim;

 protected:
  // These replace the body's: a carrier does not drift away when its turrets are gone.
  void OnStart() override;
  void OnUpdate() override;
};
