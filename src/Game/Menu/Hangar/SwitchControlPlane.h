#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Time/Tween.h"

namespace Engine {
class RectTransform;
class TweenAnimation;
}  // namespace Engine

/// Brings the two drones of the hangar display in beside the aircraft, and keeps them bobbing.
class SwitchControlPlane : public Engine::Component {
 public:
  static void Describe(Engine::Schema<SwitchControlPlane>& schema);

  void StartControlPlane();

  Engine::Ref<Engine::RectTransform> drone1, drone2;
  Engine::Ref<Engine::TweenAnimation> droneOneTween, droneTwoTween;
  Engine::Tween d1, d2;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void KillBobbing();
};
