#pragma once

#include "Engine/Scene/Component.h"
#include "Platform/Device/Android.h"

/// Operations for the buttons of a crash-report test scene.
class ForceCrash : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ForceCrash>& schema);

  const Platform::Android::JavaClass& CrashObject();
  /// Disarmed, so that a button which is left in does no harm.
  void ForceGameCrash(int /*i*/) {}
  /// Logs the number of gems.
  void GetData();

 private:
  std::optional<Platform::Android::JavaClass> crashObject;
};
