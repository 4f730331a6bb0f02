#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Time/Tween.h"

namespace Engine {
class SceneLoader;
class Text;
}  // namespace Engine

/// The assault's end screen, "End EndLess": pays the gold, adds the waves cleared to the day and counts both up.
class EndEndLess : public Engine::Component {
 public:
  /// Waves cleared in the play; the wave counter zeroes it as it starts.
  static inline int waveCleared = 0;
  /// The number of the wave in progress, counting the day's earlier plays.
  static inline int currentWave = 0;
  static constexpr int kPlausibleWaves = 100;

  static void Describe(Engine::Schema<EndEndLess>& schema);

  void ButtonMenu();

  Engine::Ref<Engine::Text> textWaveCleared, textGoldOwned;
  Engine::Ref<Engine::SceneLoader> bl;
  Engine::Sequence mySequence;

 protected:
  void OnStart() override;

 private:
  void OnUpdate() override;
  Engine::Routine AnimationUI(int fame);
};
