/*
 * Checks the gun's position every frame and stops it outside a fixed area.
 */
#include "Game/Enemy/Guns/CeaseFire.h"

#include "Engine/Motion/ShotController.h"
#include "Engine/Scene/Describe.h"

namespace {

constexpr Engine::Bounds kFiringArea{{-5, -3}, {5, 11}};

}  // namespace

REGISTER_COMPONENT(CeaseFire);

void CeaseFire::Describe(Engine::Schema<CeaseFire>& schema) { schema.Field("gun", &CeaseFire::gun).Required(); }

void CeaseFire::OnUpdate() {
  // Nothing here starts the gun again if it comes back inside.
  if (!kFiringArea.Contains(Owner().Position())) gun->Stop();
}
