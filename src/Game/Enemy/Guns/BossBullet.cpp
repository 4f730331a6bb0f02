/*
 * Sets the bullet's power once, on waking, from the chosen aircraft's row in the difficulty table.
 */
#include "Game/Enemy/Guns/BossBullet.h"

#include "Engine/Scene/Describe.h"
#include "Game/Enemy/Guns/EnemyBullet.h"
#include "Game/Foundation/Data/AirCraftHandler.h"
#include "Game/Foundation/Tables/BattleSheets.h"

REGISTER_COMPONENT(BossBullet);

void BossBullet::OnWake() {
  CrvBullet::OnWake();
  const int aircraft = Vuzad::Data::AirCraftHandler::Instance()->GetChoosingAirCraft();
  // A multiplier of 1.5 gives 12 * 1.5 = 18.
  power = EnemyBullet::kBasePower * InterceptDifficultySheet::GetClamped(aircraft).multiplier;
}
