#include "Game/Stages/Backup/SpawnPlayer.h"

#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/QuickAccess/Player.h"
#include "Game/Foundation/Data/AirCraftHandler.h"
#include "Game/Player/PlayerSkill.h"
#include "Game/Stages/Hud/GameplayUI.h"

namespace {

namespace Plane = Corvane::QuickAccess::Player;

/// Long enough for the old plane to be gone.
constexpr float kSwapSeconds = 0.1f;

}  // namespace

REGISTER_COMPONENT(SpawnPlayer);

void SpawnPlayer::Describe(Engine::Schema<SpawnPlayer>& schema) {
  schema.Field("players", &SpawnPlayer::players);
  schema.Field("point", &SpawnPlayer::point).Required();
  schema.Operation("Spawn", &SpawnPlayer::Spawn);
}

void SpawnPlayer::OnWake() {
  Create(Vuzad::Data::AirCraftHandler::Instance()->GetChoosingAirCraft());
  Plane::Health()->Respawn();
}

void SpawnPlayer::Create(int index) {
  _currentPlayer = Engine::Instantiate(players.at(index), {.position = point->Position(), .angle = 0});
}

void SpawnPlayer::Spawn(int index) {
  _currentStar = Plane::State()->Star();
  Plane::ClearAllAction();
  Plane::State()->DestroyWingman();
  _currentPlayer->Destroy();
  Run(SendIn(index));
}

Engine::Routine SpawnPlayer::SendIn(int index) {
  co_await Engine::RealSeconds(kSwapSeconds);
  Create(index);
  Plane::UpdateRef();
  Plane::Health()->playerCanTakeDamage = false;
  Plane::State()->SetStar(_currentStar);
  if (const auto holder = Engine::Scenes::FindWithTag("PlayerSkill")) {
    if (const auto skill = holder->Get<PlayerSkill>()) skill->ReSubscribe();
  }
  GameplayUI::Instance()->UpdateCallback();
  Plane::Health()->Respawn();
}
