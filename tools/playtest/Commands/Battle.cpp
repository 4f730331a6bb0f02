// Help with battles. Both last until they are switched off or the game ends.
#include "Command.h"
#include "Game/Corvane/Core/QuickAccess/Player.h"
#include "Pilot/Pilot.h"
#include "Stage.h"

namespace Playtest {
namespace {

using Corvane::QuickAccess::APlayerHealth;

void SetPilot(Pilot::Style style) {
  static Pilot pilot;
  [[maybe_unused]] static const auto flying = Stage::BeforeFrame.Subscribe(Engine::kForever, [] { pilot.Act(); });
  pilot.SetStyle(style);
}

const Command pilotFly("pilot fly", Command::Needs::RunningGame, [](Words&) { SetPilot(Pilot::Style::Fly); });
const Command pilotGuns("pilot guns", Command::Needs::RunningGame, [](Words&) { SetPilot(Pilot::Style::Guns); });
const Command pilotRam("pilot ram", Command::Needs::RunningGame, [](Words&) { SetPilot(Pilot::Style::Ram); });
const Command pilotOff("pilot off", Command::Needs::RunningGame, [](Words&) { SetPilot(Pilot::Style::Off); });

Engine::Subscription shield = Engine::Subscription::None;
/// The plane that would be mortal but for the shield.
Engine::Ref<APlayerHealth> shielded;

// Contacts come before timers in a frame, so a plane whose immunity has just run out is caught in time.
void KeepImmune() {
  const auto health = Corvane::QuickAccess::Player::Health();
  if (health && std::exchange(health->playerCanTakeDamage, false)) shielded = health;
}

const Command shieldOn("shield on", Command::Needs::RunningGame, [](Words&) {
  Stage::BeforeFrame.Unsubscribe(shield);
  shield = Stage::BeforeFrame.Subscribe(Engine::kForever, KeepImmune);
});

const Command shieldOff("shield off", Command::Needs::RunningGame, [](Words&) {
  Stage::BeforeFrame.Unsubscribe(shield);
  if (const auto health = std::exchange(shielded, {})) health->playerCanTakeDamage = true;
});

}  // namespace
}  // namespace Playtest
