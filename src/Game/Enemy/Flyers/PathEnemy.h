#pragma once

#include "Game/Enemy/BaseEnemyTarnel.h"

namespace Engine {
class Animator;
class RigidBody;
}  // namespace Engine

/// What the enemies that fly along paths share. Their public operations are the vocabulary of their templates' actions.
class PathEnemy : public BaseEnemyTarnel {
 public:
  static void Describe(Engine::Schema<PathEnemy>& schema);

  /// Drops one or two coins. The gold service chooses the coin, so the argument is ignored.
  void DropStar(Engine::Template coin);
  void DropItem(Engine::Template item);
  /// Dies as if the player had shot it.
  void DieEnemy();

  Engine::Ref<Engine::Animator> anim;

 protected:
  PathEnemy() = default;

  void OnWake() override;
  /// With 0, until it is resumed.
  void PausePath(float seconds = 0);
  Engine::Routine DieAfter(float seconds);

  Engine::Ref<Engine::Object> thisTrans;
};
