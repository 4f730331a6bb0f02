/*
 * Keeps no lock flag of its own: the lock is read from the shot controller and set by stopping or
 * starting it, so a gun that stops for another reason also reads as locked.
 */
#include "Game/Corvane/Core/CrvPlayerAttack.h"

#include "Engine/Motion/ShotController.h"
#include "Engine/Scene/Describe.h"

namespace Corvane {

REGISTER_COMPONENT(CrvPlayerAttack);

void CrvPlayerAttack::Describe(Engine::Schema<CrvPlayerAttack>& schema) {
  schema.Extends<APlayerAttack>();
  schema.Field("shotCtrl", &CrvPlayerAttack::shotCtrl).Required();
}

bool CrvPlayerAttack::LockShot() const { return !shotCtrl->IsShooting(); }

void CrvPlayerAttack::SetLockShot(bool locked) { locked ? shotCtrl->Stop() : shotCtrl->Start(); }

}  // namespace Corvane
