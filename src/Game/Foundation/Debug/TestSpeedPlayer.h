#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine
class PlayerController;

/// Testers' buttons that change the plane's speed in steps of 10, and show it.
class TestSpeedPlayer : public Engine::Component {
 public:
  static constexpr float kStep = 10;

  static void Describe(Engine::Schema<TestSpeedPlayer>& schema);

  void IncreaseSpeed();
  void DecreaseSpeed();

  Engine::Ref<Engine::Text> text;
  Engine::Ref<PlayerController> player;
  Engine::Ref<Engine::Button> btnIncrease, btnDecrease;

 protected:
  void OnStart() override;

 private:
  Engine::Routine FindPlayer();
  void ShowSpeed() const;
};
