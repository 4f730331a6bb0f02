/*
 * Raises its signal and then plays three rotations of the target in sequence.
 */
#include "Game/Rewards/Wheel/AnimClockDecorationWheel.h"

#include "Engine/Scene/Describe.h"
#include "Engine/Time/Ease.h"
#include "Engine/Time/Tweens.h"

namespace Tweens = Engine::Tweens;

namespace {

constexpr float kSwingAngle = 50, kRattleAngle = 45;
constexpr float kSwingSeconds = 0.35f, kRattleSeconds = 0.05f;
constexpr int kRattles = 20;

}  // namespace

REGISTER_COMPONENT(AnimClockDecorationWheel);

void AnimClockDecorationWheel::Describe(Engine::Schema<AnimClockDecorationWheel>& schema) {
  schema.Field("target", &AnimClockDecorationWheel::target).Required();
  schema.Field("events", &AnimClockDecorationWheel::events);
  schema.Operation("RunAnimation", &AnimClockDecorationWheel::RunAnimation);
}

void AnimClockDecorationWheel::RunAnimation() {
  // Raised before the sequence is built, so listeners act as the shake begins, not when it ends.
  events.Raise();
  // The steps play in the order they are appended; the yoyo loop reverses direction on each pass,
  // which makes the rattle.
  Tweens::NewSequence(this)
      .Append(Tweens::LocalRotate(target, kSwingAngle, kSwingSeconds).Eased(Engine::Ease::InQuad))
      .Append(Tweens::LocalRotate(target, kRattleAngle, kRattleSeconds).Loops(kRattles, Engine::Loop::Yoyo))
      .Append(Tweens::LocalRotate(target, -kSwingAngle, kSwingSeconds));
}
