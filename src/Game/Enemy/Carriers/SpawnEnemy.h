#pragma once

#include "Engine/Scene/Component.h"

/// A launcher in the scene: it starts the free turn "FreeTurn1" here on a fixed beat.
class SpawnEnemy : public Engine::Component {
 public:
  static void Describe(Engine::Schema<SpawnEnemy>& schema);

  // Seconds. The first launch comes after both.
  float timeWait = 0;
  float timeSpawn = 3.5f;
  Engine::Ref<Engine::Object> thisTrans;

 protected:
  void OnStart() override;

 private:
  Engine::Routine Launches();
};
