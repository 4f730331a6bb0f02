#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

namespace Engine {
class Text;
}

/// The assault's wave counter. It goes on from the waves that the day's earlier plays cleared, and tells the end screen
/// how many this play has cleared. Only the breather between two waves moves it on.
class AssaultWaveView : public Engine::Component {
 public:
  /// A new assault wave starts. Enemy bullets hear it after this counter, which subscribes before any of them is made.
  static inline Engine::Event<> OnNewWave;

  static void Describe(Engine::Schema<AssaultWaveView>& schema);

  Engine::Template effectWave;
  Engine::Ref<Engine::Text> waveNumberText;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnNewWaveStarted();
  void Show();

  int _currentWaveNumber = 1;
  int _numberWaveCleared = 0;
};
