#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Time/Tween.h"

namespace Engine {
class SceneLoader;
}  // namespace Engine

/// What the two modes' end screens share: the gold of the play paid, the count-up, and the ways back to the menu.
class ModeEndScreen : public Engine::Component {
 public:
  void ButtonMenu();

  Engine::Ref<Engine::SceneLoader> bl;
  Engine::Sequence mySequence;

 protected:
  /// Stops the music, plays the end sound and pays the gold collected in the play.
  static void PayGold();

 private:
  void OnUpdate() override;
};
