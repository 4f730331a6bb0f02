/*
 * Collects the waves at start but leaves `NextWave` to `UIManagerPVP::SpawnEnemy`; each raise
 * moves the level on by one wave, a frame later.
 */
#include "Game/Corvane/Core/PvPLevelManager.h"

#include "Engine/Scene/Describe.h"
#include "Game/Online/PvP/UIManagerPVP.h"

namespace Corvane {

REGISTER_COMPONENT(PvPLevelManager);

void PvPLevelManager::OnStart() {
  CollectWaves();
  UIManagerPVP::SpawnEnemy.Subscribe(this, &PvPLevelManager::OnSpawnEnemy);
}

void PvPLevelManager::OnSpawnEnemy() { Run(NextWaveAfterAFrame()); }

}  // namespace Corvane
