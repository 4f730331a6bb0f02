#pragma once

#include <vector>

#include "Game/Endless/ModeEndScreen.h"

namespace Engine {
class Text;
}  // namespace Engine

/// The intercept's end screen, "EndBoss": pays the gold, adds the damage to the day and counts both up.
class EndBoss : public ModeEndScreen {
 public:
  /// The damage of the play; the boss zeroes it as it starts.
  static inline int takeDameBoss = 0;
  static constexpr int kPlausibleDamage = 7000000;

  static void Describe(Engine::Schema<EndBoss>& schema);

  /// The damage, then the gold.
  std::vector<Engine::Ref<Engine::Text>> texttotal;

 protected:
  void OnStart() override;

 private:
  Engine::Routine AnimationUI(int fame);
};
