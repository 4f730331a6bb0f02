/*
 * Switches off, rather than destroys, an object that enters the trigger with the player-bullet tag
 * and a Bullet component; the tag alone is not enough.
 */
#include "Game/Menu/Hangar/DestroyBulletPlayer.h"

#include "Engine/Motion/Bullet.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Describe.h"

REGISTER_COMPONENT(DestroyBulletPlayer);

void DestroyBulletPlayer::Describe(Engine::Schema<DestroyBulletPlayer>& schema) {
  schema.Field("tagBulletPlayer", &DestroyBulletPlayer::tagBulletPlayer);
}

void DestroyBulletPlayer::OnTriggerEnter(Engine::Collider& other) {
  if (!other.HasTag(tagBulletPlayer)) return;
  if (other.Owner().Get<Engine::Bullet>()) other.Owner().SetActive(false);
}
