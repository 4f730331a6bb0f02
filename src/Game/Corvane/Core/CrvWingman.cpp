/*
 * Draws the wingman each frame towards a point 0.5 below the plane, and leaves it where it is
 * while there is no plane.
 */
#include "Game/Corvane/Core/CrvWingman.h"

#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/QuickAccess/Player.h"

namespace Corvane {
namespace {

constexpr Engine::Vec2 kStation{0, -0.5f};

}  // namespace

REGISTER_COMPONENT(CrvWingman);

void CrvWingman::Describe(Engine::Schema<CrvWingman>& schema) {
  schema.Field("wingmanSpeed", &CrvWingman::wingmanSpeed);
}

void CrvWingman::OnUpdate() {
  const auto plane = QuickAccess::Player::transform();
  if (!plane) return;
  // At speed 20 a frame of 0.02 s closes 0.4 of the gap. From 0.05 s on the share stays at 1, so a
  // long frame cannot overshoot.
  const float share = Engine::Clamp01(wingmanSpeed * Engine::Time::Delta());
  Owner().SetPosition(Engine::Lerp(Owner().Position(), plane->Position() + kStation, share));
}

}  // namespace Corvane
