/*
 * Gives an advanced weapon's bullet its power on waking: the gun's dps times the weapon's
 * multiplier, or a flat 120 in showcase scenes. A flame bullet may also get a longer life from its
 * range. In the Menu scene, noted once on waking, the base's frame update is skipped.
 */
#include "Game/Player/Bullets/PlayerItemBullet.h"

#include "Engine/Scene/Describe.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Foundation/Data/UpgradePlayer.h"
#include "Game/Foundation/Tables/AircraftSheets.h"
#include "Game/Foundation/Tables/WeaponSheets.h"
#include "Game/Menu/Hangar/DataUpgradeAdvanced.h"
#include "Game/Player/Bullets/BulletFive.h"

namespace {

constexpr float kShowcaseWeaponPower = 120;

}  // namespace

REGISTER_COMPONENT(PlayerItemBullet);

void PlayerItemBullet::Describe(Engine::Schema<PlayerItemBullet>& schema) {
  schema.Extends<CrvBullet>();
  schema.Field("type", &PlayerItemBullet::type);
}

void PlayerItemBullet::OnWake() {
  CrvBullet::OnWake();
  _isInMenuScene = Engine::Scenes::ActiveName() == "Menu";
  power = InShowcase() ? kShowcaseWeaponPower : UpgradedPower();
  if (type == AdvancedKind::Flame) ExtendFlame();
}

void PlayerItemBullet::OnUpdate() {
  if (!_isInMenuScene) CrvBullet::OnUpdate();
}

float PlayerItemBullet::UpgradedPower() const {
  const int gunRow = Vuzad::Data::UpgradePlayer::GetIndexLevelOfUpgrade(Vuzad::Data::UpgradeKind::BulletDamage);
  return DataUpgradeAdvanced::GetMultiplierFromCurrentLevel(type) *
         static_cast<float>(UpgradeBulletDamageSheet::Get(gunRow).dps);
}

void PlayerItemBullet::ExtendFlame() {
  const auto puff = Owner().Get<BulletFive>();
  if (!puff) return;
  const float range = FlameWeaponSheet::Get(DataUpgradeAdvanced::GetLevelDataUpgrade(AdvancedKind::Flame)).range;
  // This multiplies the present value, so it must run once per object, as it does from OnWake. A
  // range of 1.5 turns 0.3 seconds into 0.45.
  if (range > 1) puff->timeEnd *= range;
}
