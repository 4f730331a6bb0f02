/*
 * Moves the object to the pointer's place in the world on every update in which the pointer is
 * held.
 */
#include "Engine/Input/PointerFollower.h"

#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Describe.h"

namespace Engine {

REGISTER_COMPONENT(PointerFollower);

void PointerFollower::OnUpdate() {
  if (Input::IsPointerHeld()) Owner().SetPosition(Camera::Main()->ScreenToWorld(Input::PointerPosition()));
}

}  // namespace Engine
