#pragma once

#include "Engine/Scene/Component.h"

/// Runs the consent step at start-up, and has the ads started when it ends, whatever its outcome.
class InitMediation : public Engine::Component {
 protected:
  void OnStart() override;
};
