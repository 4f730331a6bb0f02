/*
 * Runs a repeating timer from enable to disable, and at each tick spawns one bullet at this
 * object's position if the player's move component exists and is not locked.
 */
#include "Game/Player/GunShoot.h"

#include "Engine/Motion/Bullet.h"
#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/QuickAccess/Player.h"

REGISTER_COMPONENT(GunShoot);

void GunShoot::Describe(Engine::Schema<GunShoot>& schema) {
  schema.Field("Dan", &GunShoot::Dan).Required();
  schema.Field("TimeWaitShoot", &GunShoot::TimeWaitShoot);
  schema.Field("TimeRepeat", &GunShoot::TimeRepeat);
  schema.Operation("Shoot", &GunShoot::Shoot);
}

void GunShoot::OnEnable() {
  EndAtDisable(Engine::Repeat(this, TimeWaitShoot, TimeRepeat, [this] { Shoot(); }));
}

void GunShoot::Shoot() {
  const auto move = Corvane::QuickAccess::Player::Move();
  // A tick under the move lock is skipped, not postponed: with the default times the next try
  // comes 5 seconds later.
  if (move && !move->LockMove()) Engine::Bullet::Spawn(Dan, Owner().Position());
}
