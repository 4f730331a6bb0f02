#pragma once

#include "Game/Corvane/Core/QuickAccess/APlayerAttack.h"

namespace Engine {
class ShotController;
}

namespace Corvane {

/// The kit's weapon part: one gun, which is locked whenever it is not firing.
class CrvPlayerAttack : public QuickAccess::APlayerAttack {
 public:
  static void Describe(Engine::Schema<CrvPlayerAttack>& schema);

  bool LockShot() const override;
  void SetLockShot(bool locked) override;

  Engine::Ref<Engine::ShotController> shotCtrl;
};

}  // namespace Corvane
