#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Animator;
class ShotController;
}  // namespace Engine

/// Winds a main gun up half a second before each of its volleys.
class PlayAnimationGunMiniBoss1 : public Engine::Component {
 public:
  static void Describe(Engine::Schema<PlayAnimationGunMiniBoss1>& schema);

  void Shoot();
  void CheckContent() const override;

  Engine::Ref<Engine::ShotController> gun;
  Engine::Ref<Engine::Animator> anim;
  /// Other guns are not animated.
  bool isEnemyMain = false;

 private:
  void OnEnable() override;
};
