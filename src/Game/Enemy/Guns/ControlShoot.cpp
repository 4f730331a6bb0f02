/*
 * Keeps a gun's enabled state in step with its enemy: on by command, off whenever the enemy is
 * disabled.
 */
#include "Game/Enemy/Guns/ControlShoot.h"

#include "Engine/Motion/ShotController.h"
#include "Engine/Scene/Describe.h"

REGISTER_COMPONENT(ControlShoot);

void ControlShoot::Describe(Engine::Schema<ControlShoot>& schema) {
  schema.Field("gun", &ControlShoot::gun);
  schema.Operation("Shoot", &ControlShoot::Shoot);
}

void ControlShoot::Shoot() {
  if (gun) gun->SetEnabled(true);
}

void ControlShoot::OnDisable() {
  if (gun) gun->SetEnabled(false);
}
