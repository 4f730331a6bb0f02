/*
 * Scales a bullet's damage from one base value, first on waking and then as waves change, through
 * the event of the mode being played.
 */
#include "Game/Enemy/Guns/EnemyBullet.h"

#include "Engine/Scene/Describe.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Endless/AssaultWaveView.h"
#include "Game/Foundation/Helper.h"
#include "Game/Online/PvP/PVPSingleton.h"
#include "Game/Online/PvP/PVPWaveCache.h"

REGISTER_COMPONENT(EnemyBullet);

void EnemyBullet::OnWake() {
  CrvBullet::OnWake();
  const std::string& scene = Engine::Scenes::ActiveName();
  // These two scenes return before any subscription, so the power stays at 12.
  if (scene == "Demo" || scene == "Choithu") {
    power = kBasePower;
    return;
  }
  // Sets a power at once, as the events only bring the later waves.
  Change();
  // Both subscriptions end with the bullet.
  if (Helper::IsInAssault()) AssaultWaveView::OnNewWave.Subscribe(this, &EnemyBullet::Change);
  if (PVPSingleton::InPvP) PVPWaveCache::OnNewWavePVP.Subscribe(this, &EnemyBullet::ChangePVP);
}

void EnemyBullet::Change() { power = kBasePower * Helper::GetBulletDamagePower(); }

void EnemyBullet::ChangePVP(int waveIndex) { power = kBasePower * Helper::GetEnemyBulletPVPPower(waveIndex); }
