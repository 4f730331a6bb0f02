/*
 * Waits timeWait seconds in a routine and then asks the level manager for the next wave; StartWave
 * itself returns without waiting.
 */
#include "Game/Stages/Waves/NextWave.h"

#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/LevelManagerCore.h"

REGISTER_COMPONENT(NextWave);

void NextWave::Describe(Engine::Schema<NextWave>& schema) {
  schema.Extends<Corvane::WaveManager>();
  schema.Field("timeWait", &NextWave::timeWait);
}

void NextWave::StartWave() { Run(WaitAndGoOn()); }

Engine::Routine NextWave::WaitAndGoOn() {
  co_await Engine::Seconds(timeWait);
  Corvane::LevelManagerCore::Instance()->NextWave();
}
