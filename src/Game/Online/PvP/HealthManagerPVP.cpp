/*
 * Keeps the player's HP bar in step with the aircraft's health by subscribing to its change event
 * and reading the current share each time.
 */
#include "Game/Online/PvP/HealthManagerPVP.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/Image.h"
#include "Game/Corvane/Core/QuickAccess/Player.h"

namespace Plane = Corvane::QuickAccess::Player;

REGISTER_COMPONENT(HealthManagerPVP);

void HealthManagerPVP::Describe(Engine::Schema<HealthManagerPVP>& schema) {
  schema.Field("playerHPFill", &HealthManagerPVP::playerHPFill).Required();
}

void HealthManagerPVP::OnStart() { SetupPlayerHealth(); }

void HealthManagerPVP::SetupPlayerHealth() {
  // The bar starts full and is not read from the health until the first change.
  playerHPFill->SetFillAmount(1);
  if (const auto health = Plane::Health()) health->onCurrentHPChange.Subscribe(this, &HealthManagerPVP::OnHPChange);
}

// The event carries the change, so the bar reads the health itself.
void HealthManagerPVP::OnHPChange(int /*change*/) {
  const auto health = Plane::Health();
  // Without a health to read, the bar keeps its last fill.
  if (!health) return;
  playerHPFill->SetFillAmount(health->Share());
}
