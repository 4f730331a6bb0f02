/*
 * Sets the bullet's power on waking, once the base has woken, from the showcase constant or the
 * damage sheet's row for the gun's upgrade.
 */
#include "Game/Player/Bullets/PlayerBullet.h"

#include "Engine/Scene/Describe.h"
#include "Game/Foundation/Data/UpgradePlayer.h"
#include "Game/Foundation/Tables/AircraftSheets.h"

using Vuzad::Data::UpgradeKind;
using Vuzad::Data::UpgradePlayer;

REGISTER_COMPONENT(PlayerBullet);

void PlayerBullet::OnWake() {
  CrvBullet::OnWake();
  power =
      InShowcase()
          ? kShowcasePower
          : UpgradeBulletDamageSheet::Get(UpgradePlayer::GetIndexLevelOfUpgrade(UpgradeKind::BulletDamage)).baseBullet;
}
