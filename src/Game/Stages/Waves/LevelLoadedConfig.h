#pragma once

#include "Engine/Scene/Component.h"

/// Fixes the play state for a scene that is played without the menu's choice, as a test scene is.
class LevelLoadedConfig : public Engine::Component {
 public:
  static void Describe(Engine::Schema<LevelLoadedConfig>& schema);

  int modePlay = 0;
  int level = 1;
  bool isFightEndless = false;
  bool isFightBoss = false;

 protected:
  void OnWake() override;
};
