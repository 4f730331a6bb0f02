#pragma once

#include "Engine/Scene/Component.h"

/// A rocket's blast, as strong and as wide as the weapon's level makes it. The hit boxes that it touches take its
/// power.
class RocketExplosion : public Engine::Component {
 public:
  static void Describe(Engine::Schema<RocketExplosion>& schema);

  float Power() const { return _power; }

  /// Only ever shrinks the blast.
  void OnChangeSize(float size);
  /// Shows the blast at that size, for trying out content.
  void TestChangeRange(float value);

 protected:
  void OnWake() override;

 private:
  float _power = 12;
  float _currentScale = 0;
};
