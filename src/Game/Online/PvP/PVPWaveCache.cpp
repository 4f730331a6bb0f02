#include "Game/Online/PvP/PVPWaveCache.h"

#include <cmath>

#include "Engine/Core/Format.h"
#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/BaseEnemy.h"
#include "Game/Corvane/Core/LevelManager.h"
#include "Game/Corvane/Core/TurnManager.h"
#include "Game/Corvane/Core/WaveManager.h"
#include "Game/Foundation/Tables/BattleSheets.h"

REGISTER_COMPONENT(PVPWaveCache);

void WaveObject::Describe(Engine::Schema<WaveObject>& schema) {
  schema.Field("wavePrefab", &WaveObject::wavePrefab).Required();
}

void PVPWaveCache::Describe(Engine::Schema<PVPWaveCache>& schema) {
  schema.Field("levelManager", &PVPWaveCache::levelManager).Required();
  schema.Field("listWaves", &PVPWaveCache::listWaves);
}

void PVPWaveCache::OnWake() { levelManager->OnStartWave.Subscribe(this, &PVPWaveCache::OnStartWave); }

int PVPWaveCache::DifficultyIndex(int w, int lastIndex) {
  int index = 0;
  switch (std::max(w, 0)) {
    case 0:
      index = WeakerIndex + BaseOffset;
      break;
    case 1:
      // The middle of the two, rounded up.
      index = static_cast<int>(std::ceil((StrongerIndex + WeakerIndex) / 2.0)) + BaseOffset;
      break;
    case 2:
      index = StrongerIndex + BaseOffset;
      break;
    default:
      index = lastIndex + Offset;
  }
  return std::max(index, 0);
}

int PVPWaveCache::TemplateAt(int position) const {
  const int count = static_cast<int>(listWaves.size());
  int chosen = position;
  if (ListRandom && position < std::ssize(*ListRandom)) chosen = (*ListRandom)[position];
  // The server's list may name a template this build does not have.
  return chosen >= 0 && chosen < count ? chosen : position % std::max(count, 1);
}

void PVPWaveCache::OnStartWave(int index) {
  if (listWaves.empty()) return;
  _baseIndex = DifficultyIndex(index, _baseIndex);
  if (_currentWaveIndex >= std::ssize(listWaves)) _currentWaveIndex = 0;
  const int chosen = TemplateAt(_currentWaveIndex);
  // Both sides log the same line for the same wave, which is how a match is checked for fairness.
  Engine::Log::Info(Engine::Format("PvP wave {0}: template {1}, difficulty {2}", ++_generated, chosen, _baseIndex));
  const auto copy = Engine::Instantiate(listWaves[chosen].wavePrefab, {.position = Engine::Vec2(0, 0), .angle = 0});
  const auto wave = copy->Get<Corvane::WaveManager>();
  levelManager->AddWave(wave);
  _currentHpCoeff = EnemyUpgradeSheet::GetClamped(_baseIndex).normalhpPower;
  for (const auto& turn : wave->mTM) turn->OnInitEnemy.Subscribe(this, &PVPWaveCache::ScaleHealth);
  OnNewWavePVP.Raise(int{_baseIndex});
  ++_currentWaveIndex;
}

// The factor is the one in force when the enemy comes, which may be a later wave's.
void PVPWaveCache::ScaleHealth(Engine::Ref<Corvane::BaseEnemy> enemy) const {
  enemy->maxHP = enemy->currentHP = static_cast<int>(_currentHpCoeff * static_cast<float>(enemy->maxHP));
}
