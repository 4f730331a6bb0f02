/*
 * Shows the icon and countdown of a picked-up weapon and ends the weapon when the time runs out. A
 * change of the plane's bullet level shows or hides the display and restarts the countdown, while
 * OnUpdate counts it down and sets the level back to 0.
 */
#include "Game/Online/PvP/BulletManagerPVP.h"

#include "Engine/Core/Format.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Corvane/Core/QuickAccess/Player.h"

namespace Plane = Corvane::QuickAccess::Player;

REGISTER_COMPONENT(BulletManagerPVP);

void BulletManagerPVP::Describe(Engine::Schema<BulletManagerPVP>& schema) {
  schema.Field("listIconItems", &BulletManagerPVP::listIconItems);
  schema.Field("itemIcon", &BulletManagerPVP::itemIcon).Required();
  schema.Field("textItemCooldown", &BulletManagerPVP::textItemCooldown).Required();
}

void BulletManagerPVP::OnStart() {
  ShowWeapon(false);
  SetupBulletChange();
}

// The time and the subscription come from the plane flying at this moment, so a new plane needs
// another call.
void BulletManagerPVP::SetupBulletChange() {
  if (const auto state = Plane::State()) _itemActiveTime = _timeItemCooldown = state->itemActiveTime;
  if (const auto attack = Plane::Attack()) {
    attack->onBulletLevelChange.Subscribe(this, &BulletManagerPVP::OnBulletLevelChange);
  }
}

void BulletManagerPVP::ShowWeapon(bool shown) {
  itemIcon->Owner().SetActive(shown);
  textItemCooldown->Owner().SetActive(shown);
}

void BulletManagerPVP::OnBulletLevelChange(int level) {
  ShowWeapon(level != 0);
  if (level == 0) return;
  if (level >= 0 && level < std::ssize(listIconItems)) itemIcon->SetSprite(listIconItems[level]);
  // A new pickup restarts the full time and does not add to what is left.
  _timeItemCooldown = _itemActiveTime;
}

void BulletManagerPVP::OnUpdate() {
  const auto attack = Plane::Attack();
  const auto move = Plane::Move();
  if (!attack || !move || attack->BulletLevel() == 0 || _timeItemCooldown <= 0 || move->LockMove()) return;
  _timeItemCooldown -= Engine::Time::Delta();
  // The last step can pass zero, such as 0.01 - 0.016 = -0.006, so the text is held at 0.
  textItemCooldown->SetText(Engine::FormatNumber(std::max(_timeItemCooldown, 0.0f), "0.0"));
  if (_timeItemCooldown < 0) attack->SetBulletLevel(0);
}
