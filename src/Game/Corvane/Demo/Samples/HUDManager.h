#pragma once

#include "Game/Corvane/Core/LevelManagerCore.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Corvane {

/// The kit's minimal HUD, which shows what the events of the level and the plane carry.
class HUDManager : public Engine::Component {
 public:
  static void Describe(Engine::Schema<HUDManager>& schema);

  /// To a random one.
  void ChangeColor(Engine::Ref<Engine::Image> image);
  /// Switches the plane to its other way of moving, and writes that one's name.
  void ChangeMoveMode(Engine::Ref<Engine::Text> text);

  Engine::Ref<Engine::Text> scoreText;
  Engine::Ref<Engine::Text> liveText;
  Engine::Ref<Engine::Text> bulletLevelText;
  Engine::Ref<Engine::Text> starText;
  Engine::Ref<Engine::Text> endGameNotification;

 protected:
  void OnStart() override;

 private:
  void ShowOutcome(GameStateType state);
};

}  // namespace Corvane
