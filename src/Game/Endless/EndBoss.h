#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Time/Tween.h"

namespace Engine {
class SceneLoader;
class Text;
}  // namespace Engine

/// The intercept's end screen, "EndBoss": pays the gold, adds the damage to the day and counts both up.
class EndBoss : public Engine::Component {
 public:
  /// The damage of the play; the boss zeroes it as it starts.
  static inline int takeDameBoss = 0;
  static constexpr int kPlausibleDamage = 7000000;

  static void Describe(Engine::Schema<EndBoss>& schema);

  void ButtonMenu();

  /// The damage, then the gold.
  std::vector<Engine::Ref<Engine::Text>> texttotal;
  Engine::Ref<Engine::SceneLoader> bl;
  Engine::Sequence mySequence;

 protected:
  void OnStart() override;

 private:
  void OnUpdate() override;
  Engine::Routine AnimationUI(int fame);
};
