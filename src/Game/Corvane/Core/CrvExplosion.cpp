/*
 * Moves a pooled effect along with its target, if it has one, until the effect goes back to its
 * pool. The end of the animation or a timed Despawn both return it through the same method.
 */
#include "Game/Corvane/Core/CrvExplosion.h"

#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/Const.h"
#include "Game/Corvane/Core/Fu.h"

namespace Corvane {

REGISTER_COMPONENT(CrvExplosion);

void CrvExplosion::Describe(Engine::Schema<CrvExplosion>& schema) {
  schema.Field("target", &CrvExplosion::target);
  schema.Field("offset", &CrvExplosion::offset);
  schema.Operation("Despawn", &CrvExplosion::Despawn);
  schema.Operation("OnAnimationExplosionFinish", &CrvExplosion::OnAnimationExplosionFinish);
}

void CrvExplosion::Despawn(float delay) {
  Fu::Delay(delay, std::bind_front(&CrvExplosion::OnAnimationExplosionFinish, this), *this);
}

void CrvExplosion::OnAnimationExplosionFinish() {
  if (const auto pool = Const::ExplosionPool()) pool->Despawn(Owner());
}

void CrvExplosion::OnUpdate() {
  // The offset passes through the target's transform, so the effect keeps its place on the body
  // rather than a fixed distance in the world.
  if (target) Owner().SetPosition(target->ToWorld().Point(offset));
}

}  // namespace Corvane
