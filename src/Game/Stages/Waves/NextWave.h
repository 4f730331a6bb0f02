#pragma once

#include "Game/Corvane/Core/WaveManager.h"

/// A pause between two waves: it only waits, and then starts the next.
class NextWave : public Corvane::WaveManager {
 public:
  static void Describe(Engine::Schema<NextWave>& schema);

  /// In place of the wave's own start: there are no turns to start.
  void StartWave() override;

  /// Seconds.
  float timeWait = 2.5f;

 private:
  Engine::Routine WaitAndGoOn();
};
