/*
 * Runs two warning and beam pairs on a repeating clock that starts with the component. Each cycle
 * starts the first pair, and the second follows after a fixed delay; every object switched on gets
 * its own timer to go off.
 */
#include "Game/Enemy/Guns/LaserGunController.h"

#include "Engine/Scene/Describe.h"

REGISTER_COMPONENT(LaserGunController);

void LaserGunController::Describe(Engine::Schema<LaserGunController>& schema) {
  schema.Field("laserType1", &LaserGunController::laserType1);
  schema.Field("laserType2", &LaserGunController::laserType2);
  schema.Field("laserWarning1", &LaserGunController::laserWarning1);
  schema.Field("laserWarning2", &LaserGunController::laserWarning2);
  schema.Field("timeStart", &LaserGunController::timeStart);
  schema.Field("timeRestart", &LaserGunController::timeRestart);
  schema.Field("timeShootAfterWarning", &LaserGunController::timeShootAfterWarning);
  schema.Field("timeBetweenLaserType", &LaserGunController::timeBetweenLaserType);
  schema.Field("timeDurationShooting", &LaserGunController::timeDurationShooting);
}

void LaserGunController::OnStart() {
  // By default 2 + 3 + 2 = 7 seconds. Within a cycle the first beam is lit from 1 to 3 and the
  // second from 4 to 6, which leaves a second of dark before the next.
  const float cycle = timeRestart + timeBetweenLaserType + timeDurationShooting;
  Engine::Repeat(this, timeStart, cycle, [this] { ShootLaser(); });
}

void LaserGunController::ShootLaser() {
  WarnThenShoot(laserWarning1, laserType1);
  Engine::DelayedCall(this, timeBetweenLaserType, [this] { WarnThenShoot(laserWarning2, laserType2); });
}

void LaserGunController::WarnThenShoot(Engine::Ref<Engine::Object> warning, Engine::Ref<Engine::Object> beam) {
  SwitchOnForAWhile(warning);
  // Counted from the start of the warning, not its end: by default the strip stays lit for the
  // beam's first second.
  Engine::DelayedCall(this, timeShootAfterWarning, [this, beam] { SwitchOnForAWhile(beam); });
}

void LaserGunController::SwitchOnForAWhile(Engine::Ref<Engine::Object> object) const {
  // A warning or beam that is not set is skipped, and the rest keep their times.
  if (!object) return;
  object->SetActive(true);
  Engine::DelayedCall(object, timeDurationShooting, [object] { object->SetActive(false); });
}
