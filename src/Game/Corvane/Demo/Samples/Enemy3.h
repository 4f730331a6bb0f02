#pragma once

#include <vector>

#include "Engine/Time/Tweens.h"
#include "Game/Corvane/Core/BaseEnemy.h"

namespace Corvane::Demo {

/// A sample enemy that flies in by one of its own paths, and then takes up the place that its two properties give.
class Enemy3 : public BaseEnemy {
 public:
  static void Describe(Engine::Schema<Enemy3>& schema);

  void Restart() override;

  std::vector<Engine::Template> listPath;

 protected:
  void OnDisable() override { Engine::Tweens::Kill(Owner()); }
};

}  // namespace Corvane::Demo
