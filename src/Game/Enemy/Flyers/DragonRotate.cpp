/*
 * Switches a spinning enemy to fast flight on command, with its trail lit until it is disabled.
 */
#include "Game/Enemy/Flyers/DragonRotate.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Motion/PathFollower.h"
#include "Engine/Scene/Describe.h"

namespace {

constexpr float kSpeedGain = 2;

}  // namespace

REGISTER_COMPONENT(DragonRotate);

void DragonRotate::Describe(Engine::Schema<DragonRotate>& schema) {
  schema.Extends<PathEnemy>();
  schema.Field("trail", &DragonRotate::trail);
  schema.Operation("SetChangeAction", &DragonRotate::SetChangeAction);
}

void DragonRotate::SetChangeAction() {
  anim->SetTrigger("fly");
  // The gain is added to the current speed, so 4 becomes 6.
  M_SplineMove()->ChangeSpeed(M_SplineMove()->speed + kSpeedGain);
  trail->SetActive(true);
}

// Without this, an enemy enabled again would show its trail before `SetChangeAction`.
void DragonRotate::OnDisable() {
  if (trail) trail->SetActive(false);
}
