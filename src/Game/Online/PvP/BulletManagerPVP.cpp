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

// The event carries the change, so the display reads the level itself.
void BulletManagerPVP::OnBulletLevelChange(int /*change*/) {
  const auto attack = Plane::Attack();
  if (!attack) return;
  const int level = attack->BulletLevel();
  ShowWeapon(level != 0);
  if (level == 0) return;
  if (level >= 0 && level < std::ssize(listIconItems)) itemIcon->SetSprite(listIconItems[level]);
  _timeItemCooldown = _itemActiveTime;
}

void BulletManagerPVP::OnUpdate() {
  const auto attack = Plane::Attack();
  const auto move = Plane::Move();
  // A player with no aircraft left has no weapon either, whatever its last one had left.
  if (const auto health = Plane::Health(); !health || health->CurrentHP() <= 0) return ShowWeapon(false);
  if (!attack || !move || attack->BulletLevel() == 0 || _timeItemCooldown <= 0 || move->LockMove()) return;
  _timeItemCooldown -= Engine::Time::Delta();
  textItemCooldown->SetText(Engine::FormatNumber(std::max(_timeItemCooldown, 0.0f), "0.0"));
  // A timer that lands on exactly 0 has run out too; otherwise the weapon would never end.
  if (_timeItemCooldown <= 0) attack->SetBulletLevel(0);
}
