/*
 * Implements the drops, deaths and path pauses that flying enemies build on. Coins go through the
 * gold service, items through the item pool, and movement through the base's path follower.
 */
#include "Game/Enemy/Flyers/PathEnemy.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Motion/PathFollower.h"
#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/Const.h"
#include "Game/Enemy/DropGoldHandler.h"

REGISTER_COMPONENT(PathEnemy);

void PathEnemy::Describe(Engine::Schema<PathEnemy>& schema) {
  schema.Extends<BaseEnemyTarnel>();
  schema.Field("anim", &PathEnemy::anim);
  schema.Operation("DropStar", &PathEnemy::DropStar);
  schema.Operation("DropItem", &PathEnemy::DropItem);
  schema.Operation("DieEnemy", &PathEnemy::DieEnemy);
}

void PathEnemy::OnWake() {
  // The other methods here rely on this reference, so a subclass that overrides `OnWake` must call
  // this one first.
  thisTrans = Owner();
  // An animator set in the template wins over the one found on the enemy.
  if (!anim) anim = Owner().Get<Engine::Animator>();
}

void PathEnemy::DropStar(Engine::Template /*coin*/) {
  DropGoldHandler::Instance()->DropGold(thisTrans->Position(), DropGoldHandler::ObjectDropper::Enemy);
}

void PathEnemy::DropItem(Engine::Template item) { Corvane::Const::ItemPool()->Spawn(item, thisTrans->Position()); }

void PathEnemy::DieEnemy() { Die(Corvane::EnemyKilledBy::Player); }

void PathEnemy::PausePath(float seconds) { M_SplineMove()->Pause(seconds); }

Engine::Routine PathEnemy::DieAfter(float seconds) {
  co_await Engine::Seconds(seconds);
  // Running out of time therefore earns the same credit as being shot.
  DieEnemy();
}
