/*
 * Describes the movement settings and builds the move with a starting point from the one without.
 */
#include "Game/Corvane/Core/QuickAccess/APlayerMove.h"

#include "Engine/Scene/Describe.h"

namespace Corvane::QuickAccess {

REGISTER_COMPONENT(APlayerMove);

void APlayerMove::Describe(Engine::Schema<APlayerMove>& schema) {
  schema.Field("speed", &APlayerMove::speed);
  schema.Field("moveMode", &APlayerMove::moveMode);
  schema.Operation("SetLockMove", &APlayerMove::SetLockMove);
}

Engine::Tween APlayerMove::AutoMove(Engine::Vec2 s, Engine::Vec2 d, float t, Callback onComplete) {
  // The jump to `s` happens at once, before the tween is made, since the overload below is told
  // only the destination.
  Owner().SetPosition(s);
  return AutoMove(d, t, std::move(onComplete));
}

}  // namespace Corvane::QuickAccess
