/*
 * Switches the beam off at the start and at every timer tick, and back on after a short gap if the
 * weapon exists and is unlocked. The lock is read only at these ticks, so a beam that is already
 * on stays on until the next one.
 */
#include "Game/Player/LineRendererLaser.h"

#include "Engine/Render/LaserLine.h"
#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/QuickAccess/Player.h"

namespace {

constexpr float kGapSeconds = 0.25f;

}  // namespace

REGISTER_COMPONENT(LineRendererLaser);

void LineRendererLaser::Describe(Engine::Schema<LineRendererLaser>& schema) {
  schema.Field("line", &LineRendererLaser::line);
  schema.Field("timeOff", &LineRendererLaser::timeOff);
}

void LineRendererLaser::OnStart() {
  Off();
  // With the default of 0.5 seconds, each cycle has the beam off for 0.25 seconds and on for 0.25.
  Engine::Repeat(this, timeOff, timeOff, [this] { Off(); });
}

void LineRendererLaser::Off() {
  if (!line) return;
  line->SetOn(false);
  const auto weapon = Corvane::QuickAccess::Player::Attack();
  if (weapon && !weapon->LockShot()) Run(OnAfterGap());
}

Engine::Routine LineRendererLaser::OnAfterGap() {
  co_await Engine::Seconds(kGapSeconds);
  line->SetOn(true);
}
