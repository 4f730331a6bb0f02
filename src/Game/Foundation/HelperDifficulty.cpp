/*
 * Derives the strength factors of a battle from global state: the chosen level and mode, and the
 * demo, trial and assault flags. Campaign factors come from a sheet with one row for each zone of
 * five levels, and assault ones from the current wave.
 */
#include "Engine/Scene/Scenes.h"
#include "Game/Endless/EndEndLess.h"
#include "Game/Foundation/Helper.h"
#include "Game/Foundation/Tables/BattleSheets.h"
#include "Game/Menu/Hangar/StepBarSelectPlane.h"
#include "Game/Menu/ShowPopUpChoose.h"

namespace Helper {
namespace {

constexpr int kLevelsPerZone = 5;
constexpr float kNoMultiplier = -1;
constexpr float kDemoHPPower = 3;
constexpr int kDoubleHitLevel = 15;
constexpr int kQuadrupleHitLevel = 30;

bool IsInCampaign() { return ShowPopUpChoose::openLevel > 0 && !StepBarSelectPlane::isTryPlayGame; }

float ZonePower() {
  // Levels 1 to 5 read row 0 and 6 to 10 row 1. `GetBulletDamagePower` can also come here with
  // level 0, and -1 / 5 truncates to row 0.
  const auto& zone = EnemyUpgradeSheet::Get((ShowPopUpChoose::openLevel - 1) / kLevelsPerZone);
  switch (ShowPopUpChoose::modePlay) {
    case 1:
      return zone.hardhpPower;
    case 2:
      return zone.crazyhpPower;
    default:
      return zone.normalhpPower;
  }
}

}  // namespace

bool IsInAssault() { return isAssaultMode && Engine::Scenes::ActiveName() == "EndLess"; }

float GetHPPower() {
  if (!IsInCampaign()) return kNoMultiplier;
  return isDemo ? kDemoHPPower : ZonePower();
}

float GetBulletDamagePower() {
  // The demo comes first and so overrides the assault.
  if (isDemo) return 1;
  return IsInAssault() ? AssaultDifficultySheet::GetClamped(EndEndLess::currentWave).multiplier : ZonePower();
}

float GetEnemyBulletPVPPower(int indexWave) { return EnemyUpgradeSheet::GetClamped(indexWave).normalhpPower; }

float GetHitPower() {
  // Level 14 gives 1, levels 15 to 29 give 2, and from 30 on it is 4.
  if (!IsInCampaign() || isDemo || ShowPopUpChoose::openLevel < kDoubleHitLevel) return 1;
  return ShowPopUpChoose::openLevel < kQuadrupleHitLevel ? 2 : 4;
}

}  // namespace Helper
