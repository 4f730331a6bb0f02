/*
 * Sorts an enemy's contacts by tag: the dead zone kills it without credit to the player, while
 * bullets and rocket blasts take health. A bullet is used up by the hit; a blast is left as it is.
 */
#include "Game/Corvane/Core/EnemyHit.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/BaseEnemy.h"
#include "Game/Corvane/Core/Const.h"
#include "Game/Corvane/Core/CrvBullet.h"
#include "Game/Player/Bullets/RocketExplosion.h"

namespace Corvane {

REGISTER_COMPONENT(EnemyHit);

void EnemyHit::Describe(Engine::Schema<EnemyHit>& schema) {
  schema.Field("m_BaseEnemy", &EnemyHit::m_BaseEnemy).Required();
}

void EnemyHit::OnTriggerEnter(Engine::Collider& other) {
  if (other.HasTag(Const::deadZone)) {
    m_BaseEnemy->Die(EnemyKilledBy::DeadZone);
  } else if (other.HasTag("PlayerBullet")) {
    const auto bullet = other.Owner().Get<CrvBullet>();
    // The fraction is dropped, so a power of 2.9 takes 2 and one below 1 takes nothing. The power
    // is read before Explosion releases the bullet.
    m_BaseEnemy->OnTakeDamage(static_cast<int>(bullet->power));
    bullet->Explosion();
  } else if (other.HasTag("Rocket")) {
    const auto blast = other.Owner().Get<RocketExplosion>();
    if (blast) m_BaseEnemy->OnTakeDamage(static_cast<int>(blast->Power()));
  }
}

}  // namespace Corvane
