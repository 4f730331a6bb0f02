#pragma once

#include "Game/Endless/ModeEndScreen.h"

namespace Engine {
class Text;
}  // namespace Engine

/// The assault's end screen, "End EndLess": pays the gold, adds the waves cleared to the day and counts both up.
class EndEndLess : public ModeEndScreen {
 public:
  /// Waves cleared in the play; the wave counter zeroes it as it starts.
  static inline int waveCleared = 0;
  /// The number of the wave in progress, counting the day's earlier plays.
  static inline int currentWave = 0;
  static constexpr int kPlausibleWaves = 100;

  static void Describe(Engine::Schema<EndEndLess>& schema);

  Engine::Ref<Engine::Text> textWaveCleared, textGoldOwned;

 protected:
  void OnStart() override;

 private:
  Engine::Routine AnimationUI(int fame);
};
