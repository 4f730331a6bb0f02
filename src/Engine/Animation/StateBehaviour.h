#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine {

class Animator;

/// Code that runs while the animator on its object is in certain states.
class StateBehaviour : public Component {
 public:
  static void Describe(Schema<StateBehaviour>& schema);

  bool AppliesTo(std::string_view state) const;

  /// In a state's first frame; the update follows in every later one.
  virtual void OnStateEnter(Animator& /*animator*/) {}
  virtual void OnStateUpdate(Animator& /*animator*/) {}

  /// None means all.
  std::vector<std::string> states;
};

}  // namespace Engine
