/*
 * Publishes two operations by name for a test scene, one of them empty, and hands out a Java class
 * handle.
 */
#include "Game/Ads/Diagnostics/ForceCrash.h"

#include "Engine/Scene/Describe.h"
#include "Game/Foundation/Data/GameUnit.h"

REGISTER_COMPONENT(ForceCrash);

void ForceCrash::Describe(Engine::Schema<ForceCrash>& schema) {
  schema.Operation("ForceGameCrash", &ForceCrash::ForceGameCrash);
  schema.Operation("GetData", &ForceCrash::GetData);
}

const Platform::Android::JavaClass& ForceCrash::CrashObject() {
  // Made on the first call and kept, so the returned reference lasts as long as the component.
  if (!crashObject) crashObject = {"java.lang.System"};
  return *crashObject;
}

void ForceCrash::GetData() {
  Engine::Log::Info("GetData: " + std::to_string(Vuzad::Data::GameUnit::Instance()->GemNumber()));
}
