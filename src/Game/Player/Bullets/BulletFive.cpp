/*
 * Switches its object off timeEnd seconds after each enabling, or earlier when it touches
 * something tagged as an enemy bullet, which it releases first if it carries an Engine::Bullet.
 */
#include "Game/Player/Bullets/BulletFive.h"

#include "Engine/Motion/Bullet.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Describe.h"

REGISTER_COMPONENT(BulletFive);

void BulletFive::Describe(Engine::Schema<BulletFive>& schema) { schema.Field("timeEnd", &BulletFive::timeEnd); }

void BulletFive::OnEnable() {
  Engine::After(*this, timeEnd, [this] { Owner().SetActive(false); });
}

void BulletFive::OnTriggerEnter(Engine::Collider& other) {
  if (!other.HasTag("EnemyBullet")) return;
  // A boss's beam has the tag too, but is no bullet.
  if (const auto bullet = other.Owner().Get<Engine::Bullet>()) bullet->Release();
  Owner().SetActive(false);
}
