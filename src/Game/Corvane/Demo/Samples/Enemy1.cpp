/*
 * Holds a sample enemy with actions for turning and dropping items, and a brood member that can
 * ask `FreeWave` for a successor. `DropItem`, `LookDown` and `RestartTurn` are registered as
 * operations, so that content can name them.
 */
#include "Game/Corvane/Demo/Samples/Enemy1.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/Const.h"
#include "Game/Corvane/Demo/FreeWave.h"

namespace Corvane::Demo {

REGISTER_COMPONENT(Enemy1);

void Enemy1::Describe(Engine::Schema<Enemy1>& schema) {
  schema.Extends<BaseEnemy>();
  schema.Field("syncAnimation", &Enemy1::syncAnimation);
  schema.Operation("LookDown", &Enemy1::LookDown);
  schema.Operation("DropItem", &Enemy1::DropItem);
}

void Enemy1::OnStart() { animator_ = Owner().GetInChildren<Engine::Animator>(); }

void Enemy1::RestartAnimator() {
  // The animator is optional; an enemy without one skips the replay.
  if (syncAnimation && animator_) animator_->Replay();
}

// Turns to -90 degrees within one second, unless `OnDisable` kills the tween first.
void Enemy1::LookDown() { Engine::Tweens::Rotate(Owner(), -90, 1).Eased(Engine::Ease::InQuad); }

void Enemy1::DropItem(Engine::Template item) { Const::ItemPool()->Spawn(item, Owner().Position()); }

void Enemy1::ForceRemove() {
  BaseEnemy::ForceRemove();
  Die(EnemyKilledBy::Player);
}

REGISTER_COMPONENT(BabyEnemy);

void BabyEnemy::Describe(Engine::Schema<BabyEnemy>& schema) {
  schema.Extends<Enemy1>();
  schema.Field("delay", &BabyEnemy::delay);
  schema.Operation("RestartTurn", &BabyEnemy::RestartTurn);
}

void BabyEnemy::RestartTurn() {
  const auto freeWave = FreeWave::Instance();
  // The call is bound to the `FreeWave` and captures nothing of this enemy, so it outlives it. No
  // target is given, so the turn keeps the one from its last start, such as the boss.
  Engine::DelayedCall(freeWave, delay, [freeWave] { freeWave->StartTurn("Baby"); });
}

}  // namespace Corvane::Demo
