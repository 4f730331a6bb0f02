/*
 * Sets the bullet's power on waking, from the showcase constant or the wingman sheet's
 * bulletNumber.
 */
#include "Game/Player/Bullets/PlayerBulletWingman.h"

#include "Engine/Scene/Describe.h"
#include "Game/Foundation/Data/UpgradePlayer.h"
#include "Game/Foundation/Tables/AircraftSheets.h"

using Vuzad::Data::UpgradeKind;
using Vuzad::Data::UpgradePlayer;

REGISTER_COMPONENT(PlayerBulletWingman);

void PlayerBulletWingman::OnWake() {
  CrvBullet::OnWake();
  if (InShowcase()) {
    power = kShowcasePower;
    return;
  }
  // Kept for its constructor, which has to run before the row is looked up below.
  const UpgradePlayer createdIfMissing(UpgradeKind::Wingman);
  power = UpgradeWingManSheet::Get(UpgradePlayer::GetIndexLevelOfUpgrade(UpgradeKind::Wingman)).bulletNumber;
}
