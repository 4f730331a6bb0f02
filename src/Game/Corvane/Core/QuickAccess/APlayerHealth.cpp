/*
 * Holds the plane's health, reports each assignment as a difference, and passes the end of the
 * game on to the level. How damage is taken is left to derived classes.
 */
#include "Game/Corvane/Core/QuickAccess/APlayerHealth.h"

#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/LevelManagerCore.h"

namespace Corvane::QuickAccess {

REGISTER_COMPONENT(APlayerHealth);

void APlayerHealth::Describe(Engine::Schema<APlayerHealth>& schema) {
  schema.Field("maxHP", &APlayerHealth::maxHP);
  schema.Field("_currentHP", &APlayerHealth::_currentHP);
  schema.Field("playerCanTakeDamage", &APlayerHealth::playerCanTakeDamage);
  schema.Field("armor", &APlayerHealth::armor);
  schema.Operation("SetCurrentHP", &APlayerHealth::SetCurrentHP);
  schema.Operation("Respawn", &APlayerHealth::Respawn);
  schema.Operation("TakeDamage", &APlayerHealth::TakeDamage);
}

// Stores the value as given, without holding it between 0 and `maxHP`. Going from 3 to 1 raises
// -2, with the new health already readable.
void APlayerHealth::SetCurrentHP(int hp) { onCurrentHPChange.Raise(hp - std::exchange(_currentHP, hp)); }

void APlayerHealth::AnnounceGameOver() {
  const auto level = LevelManagerCore::Instance();
  if (!level) return Engine::Log::Info("GameOver and NullReferenceException");
  // Only the event is raised; the level's stored state is not set here.
  if (level->GameState() == GameStateType::Playing) level->OnGameStateChange.Raise(GameStateType::GameOver);
}

}  // namespace Corvane::QuickAccess
