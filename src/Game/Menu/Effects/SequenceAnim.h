#pragma once

#include <string>

#include "Engine/Scene/Component.h"

/// Plays a figure's opening animation each time it is shown, and then its loop.
class SequenceAnim : public Engine::Component {
 public:
  static void Describe(Engine::Schema<SequenceAnim>& schema);

  std::string firstAnimationName, lastAnimationName;

 protected:
  void OnEnable() override;
};
