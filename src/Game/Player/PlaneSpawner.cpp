/*
 * Creates planes from the templates at the entry point, and swaps them in two stages. Swap clears
 * the old plane away at once, and a routine then waits, creates the new plane, renews the shared
 * player references and lets the derived spawner take over before the respawn.
 */
#include "Game/Player/PlaneSpawner.h"

#include "Engine/Scene/Scenes.h"
#include "Game/Corvane/Core/QuickAccess/Player.h"
#include "Game/Player/PlayerSkill.h"

namespace {

namespace Plane = Corvane::QuickAccess::Player;

/// Long enough for the old plane to be gone.
constexpr float kSwapSeconds = 0.1f;

}  // namespace

void PlaneSpawner::Create(int index) {
  _currentPlayer = Engine::Instantiate(players.at(index), {.position = point->Position(), .angle = 0});
}

void PlaneSpawner::Swap(int index) {
  Plane::ClearAllAction();
  Plane::State()->DestroyWingman();
  _currentPlayer->Destroy();
  Run(SendIn(index));
}

Engine::Routine PlaneSpawner::SendIn(int index) {
  co_await Engine::RealSeconds(kSwapSeconds);
  Create(index);
  // Must come after Create and before the Health calls below, which are meant to reach the new
  // plane.
  Plane::UpdateRef();
  Plane::Health()->playerCanTakeDamage = false;
  if (const auto holder = Engine::Scenes::FindWithTag("PlayerSkill")) {
    // The skill object is found by tag, apart from the plane, so it has to subscribe again after
    // the swap.
    if (const auto skill = holder->Get<PlayerSkill>()) skill->ReSubscribe();
  }
  TakeOver();
  Plane::Health()->Respawn();
}
