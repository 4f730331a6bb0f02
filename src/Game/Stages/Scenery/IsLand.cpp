/*
 * Moves the island against its own up direction, and deactivates it on contact with a trigger
 * tagged as the dead zone; other triggers change nothing.
 */
#include "Game/Stages/Scenery/IsLand.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/Const.h"

REGISTER_COMPONENT(IsLand);

void IsLand::Describe(Engine::Schema<IsLand>& schema) { schema.Field("speed", &IsLand::speed); }

void IsLand::OnUpdate() { Owner().Translate(-Owner().Up() * speed * Engine::Time::Delta()); }

void IsLand::OnTriggerEnter(Engine::Collider& other) {
  if (other.Owner().HasTag(Corvane::Const::deadZone)) Owner().SetActive(false);
}
