/*
 * Counts bullet hits and lets the first of them start a two-second timer. When it runs out, the
 * dive is triggered, the count goes back to zero so that the next hit can start another timer, and
 * the HP bar is made to disappear.
 */
#include "Game/Enemy/HitBoxes/EnemyHitInvisibleMain.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Describe.h"

namespace {

constexpr float kSecondsToDive = 2;

}  // namespace

REGISTER_COMPONENT(EnemyHitInvisibleMain);

void EnemyHitInvisibleMain::Describe(Engine::Schema<EnemyHitInvisibleMain>& schema) {
  schema.Extends<EnemyHitWithBar>();
  schema.Field("anim", &EnemyHitInvisibleMain::anim).Required();
  schema.Field("dem", &EnemyHitInvisibleMain::dem);
}

void EnemyHitInvisibleMain::OnEnable() {
  EnemyHitWithBar::OnEnable();
  // A first hit that kills leaves the count at 1 with no timer running, so without this reset the
  // next life could not dive.
  dem = 0;
}

void EnemyHitInvisibleMain::OnBulletHit() {
  // A timer made after a killing hit would fire in the enemy's next life.
  if (dem++ == 0 && Owner().IsActiveInHierarchy()) Engine::After(*this, kSecondsToDive, [this] { Dive(); });
}

void EnemyHitInvisibleMain::Dive() {
  if (!Owner().IsActiveInHierarchy()) return;
  dem = 0;
  anim->SetTrigger(hide);
  // Puts the bar's time at its limit, so the base class hides the bar at its next update.
  timer = kBarSeconds;
}
