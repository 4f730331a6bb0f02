#pragma once

#include <vector>

#include "Engine/Motion/Path.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Engine/Time/Ease.h"

namespace Corvane {
class BaseEnemy;
}

/// Takes an enemy off its path and onto a loop that it then circles for the rest of its life.
class PathLoopAction : public Engine::Component {
 public:
  static void Describe(Engine::Schema<PathLoopAction>& schema);

  /// Glides to the start of the loop first.
  void SetLoopPath();
  /// Loops from where it is, at once.
  void SetLoopPathInstanly();

  std::vector<Engine::Template> pathLoops;
  float timeTransformPath = 1;  // seconds
  Engine::Ease easeTransform = Engine::Ease::Linear;
  Engine::PathType pathType = Engine::PathType::CatmullRom;
  /// Only the first call in a life acts; this is never reset.
  int check = 0;

 protected:
  void OnWake() override;

 private:
  /// Empty when there is none to choose.
  Engine::Template ChoosePath() const;
  void Loop(Engine::Template path, bool withType);

  Engine::Ref<Corvane::BaseEnemy> _base;
};
