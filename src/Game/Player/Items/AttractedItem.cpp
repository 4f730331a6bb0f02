/*
 * Sorts trigger contacts by the other object's name or tag, and moves the coin once it is
 * attracted. The collection circle only sets the flag, which derived coins read in their update to
 * call FlyToPlayer; the inner collider pays out and despawns, and the dead zone despawns without
 * paying.
 */
#include "Game/Player/Items/AttractedItem.h"

#include "Engine/Physics/Collider.h"
#include "Game/Corvane/Core/Const.h"
#include "Game/Corvane/Core/QuickAccess/Player.h"

// Catches a coin that is already inside the circle when OnSpawned clears the flag, since entering
// is reported only once.
void AttractedItem::OnTriggerStay(Engine::Collider& other) {
  if (other.Owner().Name() == kItemCheck) goToPlayer = true;
}

void AttractedItem::OnTriggerEnter(Engine::Collider& other) {
  if (other.Owner().Name() == kBulletCheck) {
    OnItemHitPlayer();
    Despawn();
  } else if (other.Owner().Name() == kItemCheck) {
    goToPlayer = true;
  } else if (other.HasTag(Corvane::Const::deadZone)) {
    Despawn();
  }
}

void AttractedItem::FlyToPlayer(float acceleration) {
  const float seconds = Engine::Time::Delta();
  // The speed grows before the step is taken: at an acceleration of 10, a pull that starts at 4
  // reaches 14 after one second. It grows even while there is no plane to fly to.
  goToPlayerSpeed += acceleration * seconds;
  if (const auto plane = Corvane::QuickAccess::Player::transform())
    Owner().SetPosition(Engine::MoveTowards(Owner().Position(), plane->Position(), goToPlayerSpeed * seconds));
}
