#include "Game/Online/PvP/SpawnPlayerPVP.h"

#include "Engine/Scene/Describe.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Corvane/Core/QuickAccess/Player.h"
#include "Game/Online/PvP/BattleSquadSelection.h"
#include "Game/Online/PvP/BulletManagerPVP.h"
#include "Game/Online/PvP/HealthManagerPVP.h"
#include "Game/Online/PvP/SkillManagerPVP.h"
#include "Game/Player/PlayerSkill.h"

namespace {

namespace Plane = Corvane::QuickAccess::Player;

/// Long enough for the old plane to be gone.
constexpr float kSwapSeconds = 0.1f;

}  // namespace

REGISTER_COMPONENT(SpawnPlayerPVP);

void SpawnPlayerPVP::Describe(Engine::Schema<SpawnPlayerPVP>& schema) {
  schema.Field("players", &SpawnPlayerPVP::players);
  schema.Field("point", &SpawnPlayerPVP::point).Required();
}

void SpawnPlayerPVP::OnWake() {
  Create(BattleSquadSelection::MainAircraftId);
  Plane::Health()->Respawn();
}

void SpawnPlayerPVP::Create(int id) {
  // A squad saved by another version may name an aircraft this one lacks.
  const int index = id >= 0 && id < std::ssize(players) ? id : 0;
  _currentPlayer = Engine::Instantiate(players.at(index), {.position = point->Position(), .angle = 0});
}

bool SpawnPlayerPVP::SpawnBackup() {
  if (!_isPlayMain) return false;
  _isPlayMain = false;
  Plane::ClearAllAction();
  Plane::State()->DestroyWingman();
  _currentPlayer->Destroy();
  Run(SendInBackup());
  return true;
}

Engine::Routine SpawnPlayerPVP::SendInBackup() {
  co_await Engine::RealSeconds(kSwapSeconds);
  Create(BattleSquadSelection::BackupAircraftId);
  Plane::UpdateRef();
  Plane::Health()->playerCanTakeDamage = false;
  if (const auto holder = Engine::Scenes::FindWithTag("PlayerSkill")) {
    if (const auto skill = holder->Get<PlayerSkill>()) skill->ReSubscribe();
  }
  if (const auto health = HealthManagerPVP::Instance()) health->SetupPlayerHealth();
  if (const auto bullets = BulletManagerPVP::Instance()) bullets->SetupBulletChange();
  if (const auto skill = SkillManagerPVP::Instance()) skill->SetUp();
  Plane::Health()->Respawn();
}
