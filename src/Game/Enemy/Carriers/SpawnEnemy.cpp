/*
 * Starts one endless routine that asks FreeWave for a turn on each beat, and skips the beat when
 * there is none.
 */
#include "Game/Enemy/Carriers/SpawnEnemy.h"

#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Demo/FreeWave.h"

REGISTER_COMPONENT(SpawnEnemy);

void SpawnEnemy::Describe(Engine::Schema<SpawnEnemy>& schema) {
  schema.Field("timeWait", &SpawnEnemy::timeWait);
  schema.Field("timeSpawn", &SpawnEnemy::timeSpawn);
  schema.Field("thisTrans", &SpawnEnemy::thisTrans);
}

void SpawnEnemy::OnStart() {
  if (!thisTrans) thisTrans = Owner();
  Run(Launches());
}

Engine::Routine SpawnEnemy::Launches() {
  // With a timeWait of 1 and a timeSpawn of 3.5, launches come at about 4.5, 8 and 11.5 seconds.
  co_await Engine::Seconds(timeWait);
  while (true) {
    co_await Engine::Seconds(timeSpawn);
    if (const auto registry = Corvane::Demo::FreeWave::Instance()) registry->StartTurn("FreeTurn1", thisTrans);
  }
}
