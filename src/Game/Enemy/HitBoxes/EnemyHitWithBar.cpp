/*
 * Turns trigger contacts into damage. A dead zone kills the enemy outright; a player's bullet
 * shows the HP bar, deals its power as damage and explodes, and then OnBulletHit lets a subclass
 * react. OnUpdate times the bar and hides it again.
 */
#include "Game/Enemy/HitBoxes/EnemyHitWithBar.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/Image.h"
#include "Game/Corvane/Core/BaseEnemy.h"
#include "Game/Corvane/Core/Const.h"
#include "Game/Corvane/Core/CrvBullet.h"

REGISTER_COMPONENT(EnemyHitWithBar);
REGISTER_COMPONENT(EnemyHitAirForce);
REGISTER_COMPONENT(EnemyHitGunBossPlane);

void EnemyHitWithBar::Describe(Engine::Schema<EnemyHitWithBar>& schema) {
  schema.Field("m_BaseEnemy", &EnemyHitWithBar::m_BaseEnemy).Required();
  schema.Field("barHp", &EnemyHitWithBar::barHp).Required();
  schema.Field("bar", &EnemyHitWithBar::bar).Required();
  schema.Field("timer", &EnemyHitWithBar::timer);
  schema.Field("check", &EnemyHitWithBar::check);
}

// The timer needs no reset here: it is read only while check is set, and the bullet that sets
// check also zeroes it.
void EnemyHitWithBar::OnEnable() {
  bar->SetActive(false);
  check = false;
}

void EnemyHitWithBar::OnUpdate() {
  if (!check) return;
  // Decided before the time is added, so the frame that finds the limit reached hides the bar
  // once, and the frames after it return early.
  check = timer < kBarSeconds;
  if (check) timer += Engine::Time::Delta();
  bar->SetActive(check);
}

void EnemyHitWithBar::OnTriggerEnter(Engine::Collider& other) {
  if (other.HasTag(Corvane::Const::deadZone)) return m_BaseEnemy->Die(Corvane::EnemyKilledBy::DeadZone);
  if (!other.HasTag("PlayerBullet")) return;

  // Each bullet restarts the count, so under steady fire the bar stays up.
  timer = 0;
  check = true;
  // The bar is always one hit behind.
  barHp->SetFillAmount(static_cast<float>(m_BaseEnemy->currentHP) / static_cast<float>(m_BaseEnemy->maxHP));
  const auto bullet = other.Owner().Get<Corvane::CrvBullet>();
  // The cast drops any fraction: a power of 2.9 deals 2.
  m_BaseEnemy->OnTakeDamage(static_cast<int>(bullet->power));
  bullet->Explosion();
  OnBulletHit();
}
