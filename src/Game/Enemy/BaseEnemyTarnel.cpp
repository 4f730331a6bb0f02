/*
 * Adds a sound to the base enemy's damage handling, through a function that boss bodies share.
 */
#include "Game/Enemy/BaseEnemyTarnel.h"

#include "Engine/Scene/Describe.h"
#include "Game/Foundation/Audio/SoundBase.h"

namespace {

constexpr float kHitVolume = 0.2f;

}  // namespace

REGISTER_COMPONENT(BaseEnemyTarnel);

void BaseEnemyTarnel::OnTakeDamage(int damage) {
  // Decided before the base call, which may change currentHP.
  const bool kills = damage >= currentHP;
  BaseEnemy::OnTakeDamage(damage);
  PlayHitSound(kills);
}

void PlayHitSound(bool killed) { SoundBase::Play(killed ? &SoundBase::Explose : &SoundBase::vacham, kHitVolume); }
