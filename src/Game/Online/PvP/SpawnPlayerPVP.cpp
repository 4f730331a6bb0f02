/*
 * Puts the main aircraft of the squad into the match and replaces it once with the backup.
 * UIManagerPVP calls SpawnBackup on game over, and its result tells whether the player flies on.
 * TakeOver then lets the health, bullet and skill managers read the new aircraft.
 */
#include "Game/Online/PvP/SpawnPlayerPVP.h"

#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/QuickAccess/Player.h"
#include "Game/Online/PvP/BattleSquadSelection.h"
#include "Game/Online/PvP/BulletManagerPVP.h"
#include "Game/Online/PvP/HealthManagerPVP.h"
#include "Game/Online/PvP/SkillManagerPVP.h"

REGISTER_COMPONENT(SpawnPlayerPVP);

void SpawnPlayerPVP::Describe(Engine::Schema<SpawnPlayerPVP>& schema) {
  schema.Field("players", &SpawnPlayerPVP::players);
  schema.Field("point", &SpawnPlayerPVP::point).Required();
}

// An id outside the list falls back to aircraft 0: with 4 players, id 7 gives 0.
int SpawnPlayerPVP::Listed(int id) const { return id >= 0 && id < std::ssize(players) ? id : 0; }

void SpawnPlayerPVP::OnWake() {
  Create(Listed(BattleSquadSelection::MainAircraftId));
  Corvane::QuickAccess::Player::Health()->Respawn();
}

bool SpawnPlayerPVP::SpawnBackup() {
  if (!_isPlayMain) return false;
  _isPlayMain = false;
  Swap(Listed(BattleSquadSelection::BackupAircraftId));
  return true;
}

void SpawnPlayerPVP::TakeOver() {
  if (const auto health = HealthManagerPVP::Instance()) health->SetupPlayerHealth();
  if (const auto bullets = BulletManagerPVP::Instance()) bullets->SetupBulletChange();
  if (const auto skill = SkillManagerPVP::Instance()) skill->SetUp();
}
