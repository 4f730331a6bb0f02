/*
 * Moves every enabled body by its velocity times the step's seconds. Waking saves the starting
 * velocities, and disabling puts them back.
 */
#include "Engine/Physics/RigidBody.h"

#include "Engine/Scene/Describe.h"

namespace Engine {
namespace {

Roster<RigidBody> bodies;

}  // namespace

REGISTER_COMPONENT(RigidBody);

void RigidBody::Describe(Schema<RigidBody>& schema) {
  schema.Field("velocity", &RigidBody::velocity);
  schema.Field("angularVelocity", &RigidBody::angularVelocity);
}

void RigidBody::MoveAll(float seconds) {
  for (const RigidBody* body : bodies.Members()) {
    // A velocity of (3, 0) over 0.02 seconds moves the object by 0.06.
    if (body->velocity != Vec2(0)) body->Owner().Translate(body->velocity * seconds);
    if (body->angularVelocity != 0) body->Owner().Rotate(body->angularVelocity * seconds);
  }
}

void RigidBody::OnWake() {
  firstVelocity_ = velocity;
  firstAngularVelocity_ = angularVelocity;
}

void RigidBody::OnEnable() { bodies.Add(*this); }

void RigidBody::OnDisable() {
  bodies.Remove(*this);
  // Restored on leaving, not on enabling, so a velocity set while disabled survives.
  velocity = firstVelocity_;
  angularVelocity = firstAngularVelocity_;
}

}  // namespace Engine
