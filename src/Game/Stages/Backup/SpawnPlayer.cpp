/*
 * Creates the chosen plane when the battle wakes, and later swaps in another while keeping the
 * collected gold. Spawn stores the gold count, and TakeOver hands it on.
 */
#include "Game/Stages/Backup/SpawnPlayer.h"

#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/QuickAccess/Player.h"
#include "Game/Foundation/Data/AirCraftHandler.h"
#include "Game/Stages/Hud/GameplayUI.h"

namespace {

namespace Plane = Corvane::QuickAccess::Player;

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

void SpawnPlayer::Spawn(int index) {
  // Must be read before Swap, because the player state then belongs to the new plane.
  _currentStar = Plane::State()->Star();
  Swap(index);
}

void SpawnPlayer::TakeOver() {
  Plane::State()->SetStar(_currentStar);
  // Refreshed after the count is restored, so the display has the right number to show.
  GameplayUI::Instance()->UpdateCallback();
}
