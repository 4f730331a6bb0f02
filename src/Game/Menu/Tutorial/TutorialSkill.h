#pragma once

#include "Engine/Scene/Component.h"

/// A hint on the skill button in battle, shown when the battle first calls for the skill and until it is used once.
class TutorialSkill : public Engine::Component {
 public:
  static inline Engine::Event<> ShowTutorialSkill;

  static void Describe(Engine::Schema<TutorialSkill>& schema);

  void OnClickSkill();

  Engine::Ref<Engine::Object> tapObject;
  bool isClickedSkill = false;

 protected:
  void OnStart() override;

 private:
  void Show();
};
