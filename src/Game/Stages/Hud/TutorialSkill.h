#pragma once

#include "Engine/Scene/Component.h"

/// The hint at the skill button: a tap marker that the level's cue shows until the player has used the skill once.
class TutorialSkill : public Engine::Component {
 public:
  /// The cue to show the marker.
  static inline Engine::Event<> ShowTutorialSkill;

  static void Describe(Engine::Schema<TutorialSkill>& schema);

  /// Bound to the skill button.
  void SkillPressed();

  Engine::Ref<Engine::Object> marker;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void Show();

  bool pressed_ = false;
};
