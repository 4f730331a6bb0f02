#pragma once

#include "Game/Corvane/Core/BaseEnemy.h"

namespace Corvane::Demo {

/// A sample enemy whose path is turned clockwise by its first property, in degrees.
class Asteroid : public BaseEnemy {
 public:
  static void Describe(Engine::Schema<Asteroid>& schema);

  void SetPath(Engine::Template path, int framePauseAfterSetPath) override;
  /// Holds it for up to that many seconds.
  void DelayRandom(float time);
};

}  // namespace Corvane::Demo
