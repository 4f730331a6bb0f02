/*
 * Hides the gun on waking, then once a second sets it active or inactive as the opposite of the
 * player's shot lock, so a change of lock can show up to a second late.
 */
#include "Game/Player/GunExtra.h"

#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/QuickAccess/Player.h"

REGISTER_COMPONENT(GunExtra);

void GunExtra::Describe(Engine::Schema<GunExtra>& schema) { schema.Field("Gun", &GunExtra::Gun); }

void GunExtra::OnWake() {
  if (Gun) Gun->SetActive(false);
}

Engine::Routine GunExtra::FollowLock() {
  while (true) {
    co_await Engine::Seconds(1);
    if (Gun) Gun->SetActive(!Corvane::QuickAccess::Player::Attack()->LockShot());
  }
}
