#pragma once

#include "Engine/Scene/Component.h"

namespace Orvane::Crashlytic::Test {

/// Raises an error about once a second, to check that errors reach the platform's reporting.
class CrashlyticTest : public Engine::Component {
 protected:
  void OnStart() override { updatesBeforeException = 0; }

 private:
  void OnUpdate() override { ThrowExceptionEvery60Updates(); }
  void ThrowExceptionEvery60Updates();

  int updatesBeforeException = 0;
};

}  // namespace Orvane::Crashlytic::Test
