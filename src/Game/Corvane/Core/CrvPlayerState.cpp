/*
 * Applies pick-ups according to words in their objects' names, and runs the shield. Effects go out
 * to the health part, the weapon or the star count. The health part is fetched at the start and
 * must be there before the shield is first switched, because the shield works by making that part
 * immune.
 */
#include "Game/Corvane/Core/CrvPlayerState.h"

#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/CrvItem.h"
#include "Game/Corvane/Core/Fu.h"
#include "Game/Corvane/Core/QuickAccess/Player.h"

namespace Corvane {
namespace {

constexpr float kDefaultItemSeconds = 8;

}  // namespace

REGISTER_COMPONENT(CrvPlayerState);

void CrvPlayerState::Describe(Engine::Schema<CrvPlayerState>& schema) {
  schema.Extends<APlayerState>();
  schema.Field("shieldObj", &CrvPlayerState::shieldObj).Required();
}

void CrvPlayerState::OnStart() {
  playerH = QuickAccess::Player::Health();
  // The same duration serves the shield from a pick-up and the one after a respawn.
  if (itemActiveTime <= 0) itemActiveTime = kDefaultItemSeconds;
}

void CrvPlayerState::PickUpItem(Engine::Ref<CrvItem> item) {
  APlayerState::PickUpItem(item);
  const auto named = [&](std::string_view word) { return item->Owner().Name().find(word) != std::string::npos; };
  // The name needs "Item" and one of the words below, in this exact case, and the first match
  // wins. An object named "ItemStar" with value 5 adds 5 stars.
  if (!named("Item")) return;
  if (named("Shield")) {
    SetShieldActive(itemActiveTime);
  } else if (named("Live")) {
    playerH->SetCurrentHP(playerH->CurrentHP() + 1);
  } else if (named("PowerUp")) {
    const auto weapon = QuickAccess::Player::Attack();
    weapon->SetBulletLevel(weapon->BulletLevel() + 1);
  } else if (named("Star")) {
    AddStar(item->value);
  }
}

void CrvPlayerState::SetShieldActive(float activeTime) {
  ShowShield(true);
  Fu::Delay(activeTime, std::bind_front(&CrvPlayerState::ShowShield, this, false), *this);
}

void CrvPlayerState::ShowShield(bool shown) {
  shieldObj->SetActive(shown);
  // Shield and immunity change together, because CrvPlayerHealth looks only at this flag.
  playerH->playerCanTakeDamage = !shown;
}

}  // namespace Corvane
