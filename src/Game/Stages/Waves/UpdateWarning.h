#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

/// The warning marker of the first levels, and the cue for the hint at the skill button.
class UpdateWarning : public Engine::Component {
 public:
  static void Describe(Engine::Schema<UpdateWarning>& schema);

  void ShowTutorialSkill();

  Engine::Template Warning;

 protected:
  void OnEnable() override;
};
