#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Text;
}

/// The intercept's clock: minutes and seconds until the boss leaves. It appears once the boss has come in, and only
/// shows the time; the boss keeps its own.
class TimeFightBoss : public Engine::Component {
 public:
  static void Describe(Engine::Schema<TimeFightBoss>& schema);

  Engine::Ref<Engine::Text> textTimePlayBoss;
  /// Seconds left.
  float totalTime = 0;
  bool checkRunTime = false;
  int minute = 0;
  int second = 0;

 protected:
  void OnEnable() override;

 private:
  void OnUpdate() override;
  Engine::Routine StartAfterTheEntry();
};
