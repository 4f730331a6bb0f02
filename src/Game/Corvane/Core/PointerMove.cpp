/*
 * Moves the plane after the held pointer, or by a tween that locks the pointer out. Each update
 * with the pointer down takes its world position and the frame's step, then either only records
 * the position, follows a drag or flies to the finger. Both modes take their step from
 * `StepTowards`; touch mode stops at its target, while `MoveBy` stops at the margins.
 */
#include "Game/Corvane/Core/PointerMove.h"

#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Time/Tweens.h"
#include "Game/Corvane/Core/Fu.h"

namespace Corvane {
namespace {

namespace Input = Engine::Input;
using Engine::Vec2;

// The share of the way covered in a frame grows with the step, up to the step that covers all of it.
constexpr float kEasePerUnit = 0.5f;
// Just below this the share is already over 1: a step of 2.4 covers 1.2 of the way, which is how
// easing can overshoot.
constexpr float kSnapStep = 2.5f;

}  // namespace

REGISTER_COMPONENT(PointerMove);

void PointerMove::Describe(Engine::Schema<PointerMove>& schema) {
  schema.Extends<APlayerMove>();
  schema.Field("_lockMove", &PointerMove::_lockMove);
  schema.Field("offsetTouch", &PointerMove::offsetTouch);
  schema.Field("lerpMove", &PointerMove::lerpMove);
}

void PointerMove::SetLockMove(bool locked) {
  // Ignored during a scripted move, whose end would overwrite the change with the saved lock.
  if (!onAutoMove()) _lockMove = locked;
}

Engine::Tween PointerMove::AutoMove(Vec2 destination, float t, Callback onComplete) {
  return LockDuring(Engine::Tweens::Move(Owner(), destination, t), std::move(onComplete));
}

Engine::Tween PointerMove::AutoMoveX(float destinationX, float t, Callback onComplete) {
  return LockDuring(Engine::Tweens::MoveX(Owner(), destinationX, t), std::move(onComplete));
}

Engine::Tween PointerMove::AutoMoveY(float destinationY, float t, Callback onComplete) {
  return LockDuring(Engine::Tweens::MoveY(Owner(), destinationY, t), std::move(onComplete));
}

Engine::Tween PointerMove::LockDuring(Engine::Tween move, Callback onComplete) {
  // Only the first of overlapping moves saves the lock. A second would save the `true` set by the
  // first, and the plane would stay locked.
  if (movesRunning_++ == 0) lockMoveSaveValue = std::exchange(_lockMove, true);
  return move.OnComplete(this, [this, onComplete = std::move(onComplete)] {
    // Runs while this move still counts, so a move started by the callback keeps the lock on
    // without a gap and leaves the saved value alone.
    if (onComplete) onComplete();
    if (--movesRunning_ == 0) _lockMove = lockMoveSaveValue;
  });
}

// Needed before `MoveBy` is used: until then both corners are 0, and the clamp would put the plane
// at the origin.
void PointerMove::SetMargins(Vec2 lower, Vec2 upper) {
  bottomLeft = Engine::Camera::InWorld(Engine::Screen::kBounds.min) + lower;
  topRight = Engine::Camera::InWorld(Engine::Screen::kBounds.max) - upper;
}

void PointerMove::OnUpdate() {
  if (!Input::IsPointerHeld() && !Input::PointerWentDown()) return;
  mousePos = Engine::Camera::InWorld(Input::PointerPosition());
  step = speed * Engine::Time::Delta();

  // A new press or a locked plane only records the pointer. Otherwise the next drag would include
  // the way from the last finger position, and the plane would jump.
  if (LockMove() || (IsInRelativeMode() && Input::PointerWentDown())) {
    lastMousePos = mousePos;
  } else if (IsInRelativeMode()) {
    FollowDrag();
  } else {
    FollowTouch();
  }
}

void PointerMove::FollowTouch() {
  if (IsPressingUi()) return;
  const Vec2 target = mousePos + offsetTouch;
  const Vec2 position = Owner().Position();
  // Compares the way about to be covered with the way to the target, and takes the target itself
  // if the step is not shorter.
  const Vec2 next = StepTowards(target);
  // Easing may overshoot a drag, but never the finger.
  Owner().SetPosition(glm::distance(position, next) < glm::distance(position, target) ? next : target);
}

// A drag that began elsewhere may pass over the UI.
bool PointerMove::IsPressingUi() {
  // Only a press that goes down over the UI sets this. It holds while the pointer stays there, and
  // once off the UI the same press moves the plane, even if it comes back.
  overUI = (overUI || Input::PointerWentDown()) && Fu::IsPointerOverUIObject();
  return overUI;
}

Vec2 PointerMove::MoveBy(Vec2 delta) {
  const Vec2 from = Owner().Position();
  const Vec2 to = glm::clamp(StepTowards(from + delta), bottomLeft, topRight);
  Owner().SetPosition(to);
  // Measured after the clamp, so an axis already at its margin gives 0 for an outward delta.
  return to - from;
}

Vec2 PointerMove::StepTowards(Vec2 target) const {
  const Vec2 position = Owner().Position();
  if (!lerpMove) return Engine::MoveTowards(position, target, step);
  // A speed of 60 at 60 frames a second makes a step of 1, which covers half of the remaining way.
  return step < kSnapStep ? Engine::Lerp(position, target, step * kEasePerUnit) : target;
}

}  // namespace Corvane
