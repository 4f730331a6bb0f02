/*
 * Takes damage as the base enemy does, then plays the hit or kill sound.
 */
#include "Game/Enemy/BaseBossTarnel.h"

#include "Engine/Scene/Describe.h"
#include "Game/Enemy/BaseEnemyTarnel.h"

REGISTER_COMPONENT(BaseBossTarnel);

void BaseBossTarnel::OnTakeDamage(int damage) {
  const bool kills = damage >= currentHP;
  BaseEnemy::OnTakeDamage(damage);
  PlayHitSound(kills);
}
