#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class ShotController;
}

/// Keeps a turret's bottom aimed at the player, or spins it once its gun has opened fire.
class RotateGunPlane : public Engine::Component {
 public:
  static void Describe(Engine::Schema<RotateGunPlane>& schema);

  /// How eagerly it aims.
  float turn = 2.5f;
  /// Spins instead.
  bool IsRotate = false;
  /// Clockwise.
  bool xoayNguoc = false;
  float speedRotate = 0;  // degrees a frame
  Engine::Ref<Engine::ShotController> gun;

 private:
  void OnEnable() override { waited_ = 0; }
  void OnUpdate() override;
  void Spin();

  float waited_ = 0;
};
