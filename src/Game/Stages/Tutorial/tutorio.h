#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine {
class Animator;
class Text;
}  // namespace Engine

/// A walkthrough of the battle controls in seven captions, one for each tap.
class tutorio : public Engine::Component {
 public:
  static void Describe(Engine::Schema<tutorio>& schema);

  /// Goes on to the next step, and after the last to the menu.
  void Skip();
  void SkipAll();

  /// The step that the next tap runs. There is no step 0.
  int acount = 0;
  /// The captions. The first is typed out.
  Engine::Ref<Engine::Text> textAnimate1, textAnimate2, textAnimate3, textAnimate4, textAnimate5, textAnimate6,
      textAnimate7;
  /// The terms of the texts to type, and which of them it is.
  std::vector<std::string> strings;
  int textIndex = 0;
  /// How many characters show next.
  int activityIndex = 0;
  float delayTime = 0;  // seconds a character
  Engine::Ref<Engine::Object> hand, hp, Enemy1, Enemy2, Item, Skill;
  /// The arrows that point at the health bar, the enemies and the item.
  Engine::Ref<Engine::Object> muiten1, muiten2, muiten3;

 protected:
  void OnStart() override;

 private:
  Engine::Routine Type();
  void ShowCaption(int number);
  void SetStage(int step);

  Engine::Ref<Engine::Animator> anim;
};
