/*
 * Handles the two contacts that end the item: the collection circle plays the pick-up sound,
 * applies the item and despawns it, while the dead zone only despawns it. Other contacts are
 * ignored.
 */
#include "Game/Player/Items/ItemWingman.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/Const.h"
#include "Game/Foundation/Audio/SoundBase.h"

REGISTER_COMPONENT(ItemWingman);

void ItemWingman::Describe(Engine::Schema<ItemWingman>& schema) {
  schema.Extends<CrvItem>();
  schema.Field("speed", &ItemWingman::speed);
}

void ItemWingman::OnTriggerEnter(Engine::Collider& other) {
  if (other.Owner().Name() == kItemCheck) {
    SoundBase::Play(&SoundBase::Item, kPickUpVolume);
    OnItemHitPlayer();
    Despawn();
  } else if (other.HasTag(Corvane::Const::deadZone)) {
    Despawn();
  }
}
