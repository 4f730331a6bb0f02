#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

/// Shows the look of the aircraft that the player flies, and follows their choice.
class ChangeAnimationCharacter : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ChangeAnimationCharacter>& schema);

  /// One for each aircraft.
  std::vector<Engine::Ref<Engine::Object>> anim;

 protected:
  void OnStart() override;

 private:
  void Show(int aircraft);
};
