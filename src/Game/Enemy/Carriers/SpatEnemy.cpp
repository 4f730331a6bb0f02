/*
 * Repeats the launch of a free turn from a turret; the two operations differ only in the turn's
 * name that they hand to Launch.
 */
#include "Game/Enemy/Carriers/SpatEnemy.h"

#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/ExtensionMethods.h"
#include "Game/Corvane/Demo/FreeWave.h"

REGISTER_COMPONENT(SpatEnemy);

void SpatEnemy::Describe(Engine::Schema<SpatEnemy>& schema) {
  schema.Extends<GunShip>();
  schema.Field("timeDelay", &SpatEnemy::timeDelay);
  schema.Operation("SpawnEnemy", &SpatEnemy::SpawnEnemy);
  schema.Operation("SpawnEnemy2", &SpatEnemy::SpawnEnemy2);
}

void SpatEnemy::OnWake() {
  GunShip::OnWake();
  thisTrans = Owner();
}

void SpatEnemy::SpawnEnemy() { Launch("FreeTurn1"); }

void SpatEnemy::SpawnEnemy2() { Launch("FreeTurn2"); }

void SpatEnemy::Launch(const char* turn) {
  // The repeating action keeps the bare pointer, so the name must outlive it, as the string
  // literals passed above do.
  const auto launch = [this, turn] {
    if (const auto registry = Corvane::Demo::FreeWave::Instance()) registry->StartTurn(turn, thisTrans);
  };
  Corvane::ExtensionMethods::DoActionEveryTime(*this, timeDelay, launch, true);
}
