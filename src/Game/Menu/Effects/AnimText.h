#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Time/Tween.h"

namespace Engine {
class Text;
}

/// Six amounts that count up from nothing, one after another, the first time its button is pressed.
class AnimText : public Engine::Component {
 public:
  static constexpr float kCountSeconds = 1;

  static void Describe(Engine::Schema<AnimText>& schema);

  void ButtonAnimText();

  Engine::Ref<Engine::Text> textAnim1, textAnim2, textAnim3, textAnim4, textAnim5, textAnim6;
  Engine::Sequence sequence;
  bool check = false;

 protected:
  void OnStart() override;
};
