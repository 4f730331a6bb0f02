#pragma once

#include "Game/Enemy/Flyers/PathEnemy.h"

namespace Engine {
class ShotController;
class SpriteRenderer;
}  // namespace Engine

/// The everyday enemy. It keeps to its path, and does whatever its actions say on the way.
class DragonFly : public PathEnemy {
 public:
  static void Describe(Engine::Schema<DragonFly>& schema);

  void SetAnim(const std::string& trigger);
  void SetAnimSubMain(const std::string& trigger) { SetAnim(trigger); }
  void SetSpeed(float speed);
  void TimePause(float seconds) { PausePath(seconds); }

  void ShowBox();
  void HideBox();
  /// Flies low, where nothing can hit it.
  void SetStartBoxLayer();
  /// Comes up into the fight.
  void SetBoxLayer();

  void DropRandomStar() { DropStar({}); }
  /// Leaves without credit to the player, and puts the wreck, if there is one, in its place.
  void SetMiniBossDie(Engine::Template wreck);
  /// A bomb's blast, which hurts every enemy.
  void EnemyBombTakeDame();
  void EnemyBomShoot(Engine::Ref<Engine::ShotController> gun);

  Engine::Ref<Engine::Collider> box;
  Engine::Ref<Engine::SpriteRenderer> sprite;
};
