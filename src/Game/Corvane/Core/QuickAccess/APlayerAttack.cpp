/*
 * Stores the weapon level and reports changes and skill use through events, leaving the effect to
 * the subscribers.
 */
#include "Game/Corvane/Core/QuickAccess/APlayerAttack.h"

#include "Engine/Scene/Describe.h"

namespace Corvane::QuickAccess {

REGISTER_COMPONENT(APlayerAttack);

void APlayerAttack::Describe(Engine::Schema<APlayerAttack>& schema) {
  schema.Field("LockShot", &APlayerAttack::lockShot_);
  schema.Field("_bulletLevel", &APlayerAttack::_bulletLevel);
  schema.Operation("SetLockShot", &APlayerAttack::SetLockShot);
  schema.Operation("SetBulletLevel", &APlayerAttack::SetBulletLevel);
  schema.Operation("UseSkill", &APlayerAttack::UseSkill);
}

// The new level is stored before the event goes out, so listeners already read it from
// `BulletLevel`. Going from 2 to 5 raises 3.
void APlayerAttack::SetBulletLevel(int level) { onBulletLevelChange.Raise(level - std::exchange(_bulletLevel, level)); }

void APlayerAttack::UseSkill(int damage) { onUseSkill.Raise(damage); }

}  // namespace Corvane::QuickAccess
