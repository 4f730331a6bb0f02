#pragma once

#include "Engine/Scene/Component.h"

/// Fires a boss's two beams in turn, each after a warning strip. The beams do their own damage.
class LaserGunController : public Engine::Component {
 public:
  static void Describe(Engine::Schema<LaserGunController>& schema);

  Engine::Ref<Engine::Object> laserType1, laserType2;
  Engine::Ref<Engine::Object> laserWarning1, laserWarning2;

  // Seconds.
  float timeStart = 2;
  /// The rest between two cycles.
  float timeRestart = 2;
  float timeShootAfterWarning = 1;
  float timeBetweenLaserType = 3;
  /// How long a warning or a beam stays on.
  float timeDurationShooting = 2;

 private:
  void OnStart() override;
  void ShootLaser();
  void WarnThenShoot(Engine::Ref<Engine::Object> warning, Engine::Ref<Engine::Object> beam);
  void SwitchOnForAWhile(Engine::Ref<Engine::Object> object) const;
};
