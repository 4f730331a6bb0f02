/*
 * Sets the blast's power and scale from the upgrade tables on waking, except in the Demo scene,
 * where both stay as they are. Power is the gun's dps times the rocket's multiplier, and the scale
 * is the radius in the rocket sheet's row. In the Menu scene it also listens to the weapon
 * preview.
 */
#include "Game/Player/Bullets/RocketExplosion.h"

#include "Engine/Scene/Describe.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Foundation/Data/UpgradePlayer.h"
#include "Game/Foundation/Logger.h"
#include "Game/Foundation/Tables/AircraftSheets.h"
#include "Game/Foundation/Tables/WeaponSheets.h"
#include "Game/Menu/Hangar/DataUpgradeAdvanced.h"
#include "Game/Player/PlayerAttackPreview.h"

REGISTER_COMPONENT(RocketExplosion);

void RocketExplosion::Describe(Engine::Schema<RocketExplosion>& schema) {
  schema.Field("_power", &RocketExplosion::_power);
  schema.Operation("TestChangeRange", &RocketExplosion::TestChangeRange);
}

void RocketExplosion::OnWake() {
  if (Engine::Scenes::ActiveName() == "Demo") return;
  const int gunRow = Vuzad::Data::UpgradePlayer::GetIndexLevelOfUpgrade(Vuzad::Data::UpgradeKind::BulletDamage);
  _power = DataUpgradeAdvanced::GetMultiplierFromCurrentLevel(AdvancedKind::Rocket) *
           static_cast<float>(UpgradeBulletDamageSheet::Get(gunRow).dps);
  _currentScale = RocketWeaponSheet::Get(DataUpgradeAdvanced::GetLevelDataUpgrade(AdvancedKind::Rocket)).radius;
  if (_currentScale != 1) Owner().SetLocalScale(_currentScale);
  // The blast of the weapons page follows the preview as the rocket is upgraded. The subscription ends with it.
  if (Engine::Scenes::ActiveName() == "Menu")
    PlayerAttackPreview::OnChange.Subscribe(this, &RocketExplosion::OnChangeSize);
}

void RocketExplosion::OnChangeSize(float size) {
  if (size >= _currentScale) return;
  _currentScale = size;
  Vorn::Logger::Log("On Change size Rocket");
  Owner().SetLocalScale(size);
}

// Shows the blast at a given scale, set before it is switched on. _currentScale is left alone, so
// OnChangeSize still compares with the earlier size. Zero and negative values do nothing.
void RocketExplosion::TestChangeRange(float value) {
  if (value <= 0) return;
  Owner().SetLocalScale(value);
  Owner().SetActive(true);
}
