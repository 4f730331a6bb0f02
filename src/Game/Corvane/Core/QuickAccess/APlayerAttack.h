#pragma once

#include "Engine/Scene/Component.h"

namespace Corvane::QuickAccess {

/// The plane's weapon part.
class APlayerAttack : public Engine::Component {
 public:
  static void Describe(Engine::Schema<APlayerAttack>& schema);

  /// While it is set, the plane does not fire.
  virtual bool LockShot() const { return lockShot_; }
  virtual void SetLockShot(bool locked) { lockShot_ = locked; }
  virtual int BulletLevel() const { return _bulletLevel; }
  virtual void SetBulletLevel(int level);
  virtual void UseSkill(int damage);

  /// Raised with the change, new minus old, also when that is 0.
  Engine::Event<int> onBulletLevelChange;
  /// Raised with the skill's damage.
  Engine::Event<int> onUseSkill;

 protected:
  APlayerAttack() = default;

 private:
  bool lockShot_ = false;
  int _bulletLevel = 0;
};

}  // namespace Corvane::QuickAccess
