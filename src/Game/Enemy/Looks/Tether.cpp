/*
 * Sets its object's world position anew in each late update, so that neither the parent's movement
 * nor its turning in that frame shifts the offset.
 */
#include "Game/Enemy/Looks/Tether.h"

#include "Engine/Scene/Describe.h"

REGISTER_COMPONENT(Tether);

void Tether::Describe(Engine::Schema<Tether>& schema) {
  schema.Field("offset", &Tether::offset);
  schema.Field("upright", &Tether::upright);
}

void Tether::OnLateUpdate() {
  Owner().SetPosition(Owner().Parent()->Position() + offset);
  if (upright) Owner().SetAngle(0);
}
