/*
 * Drives a strip left through its rigid body, and moves it back to the right once it has passed a
 * limit on the left of the world's origin.
 */
#include "Game/Enemy/Warnings/RepeatWarningBoss.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Describe.h"

REGISTER_COMPONENT(RepeatWarningBoss);

void RepeatWarningBoss::Describe(Engine::Schema<RepeatWarningBoss>& schema) {
  schema.Field("groundCollider", &RepeatWarningBoss::groundCollider).Required();
  schema.Field("groundHorizontalLength", &RepeatWarningBoss::groundHorizontalLength);
  schema.Field("saiso", &RepeatWarningBoss::saiso);
  schema.Field("rb2d", &RepeatWarningBoss::rb2d).Required();
  schema.Field("speed", &RepeatWarningBoss::speed);
}

void RepeatWarningBoss::OnWake() { groundHorizontalLength = groundCollider->Size().x; }

void RepeatWarningBoss::OnUpdate() {
  rb2d->velocity = {-speed, 0};
  const float wrap = groundHorizontalLength * saiso;
  // Shifts by a fixed distance instead of setting a position, so the overshoot is kept and the
  // strips stay evenly spaced. With a width of 10 the limit is 17, and a strip at -17.2 goes to
  // 16.8.
  if (Owner().Position().x < -wrap) Owner().SetPosition(Owner().Position() + Engine::Vec2{2 * wrap, 0});
}
