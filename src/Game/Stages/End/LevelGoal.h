#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Text;
}

/// Sets the two goals of the chosen difficulty, and spells them out.
class LevelGoal : public Engine::Component {
 public:
  // The shares of health to keep and of enemies to destroy.
  static inline float HpPercent = 0.5f;
  static inline float KilledPercent = 0.8f;

  static void Describe(Engine::Schema<LevelGoal>& schema);

  void UpdateText();

  Engine::Ref<Engine::Text> completeMissionText, hpGoalText, killedGoalText;

 protected:
  void OnEnable() override { UpdateText(); }
};
