#pragma once

#include "Game/Corvane/Core/QuickAccess/APlayerMove.h"

namespace Corvane {

/// What the kit's and the game's movement parts share: following the pointer in either mode, and scripted moves.
class PointerMove : public QuickAccess::APlayerMove {
 public:
  static void Describe(Engine::Schema<PointerMove>& schema);

  bool LockMove() const override { return _lockMove; }
  void SetLockMove(bool locked) override;

  using APlayerMove::AutoMove;
  Engine::Tween AutoMove(Engine::Vec2 destination, float t, Callback onComplete = {}) override;
  Engine::Tween AutoMoveX(float destinationX, float t, Callback onComplete = {}) override;
  Engine::Tween AutoMoveY(float destinationY, float t, Callback onComplete = {}) override;

  void TransformTo(Engine::Vec2 d) { Owner().SetPosition(d); }
  bool IsInRelativeMode() const { return moveMode == MoveMode::Relative; }

  /// From the finger to the plane, in touch mode.
  Engine::Vec2 offsetTouch{0, -1};
  /// Eases towards the finger instead of flying there at `speed`.
  bool lerpMove = true;

 protected:
  PointerMove() = default;

  /// Relative mode keeps the plane this far inside the picture's corners.
  void SetMargins(Engine::Vec2 lower, Engine::Vec2 upper);
  /// Relative mode: moves the plane for a finger that has gone from `lastMousePos` to `mousePos`.
  virtual void FollowDrag() = 0;
  /// Moves by as much of `delta` as the speed and the margins allow, and returns how far that was.
  Engine::Vec2 MoveBy(Engine::Vec2 delta);

  // The pointer in the world.
  Engine::Vec2 mousePos{0};
  Engine::Vec2 lastMousePos{0};

 private:
  void OnUpdate() override;
  void FollowTouch();
  bool IsPressingUi();
  Engine::Vec2 StepTowards(Engine::Vec2 target) const;
  Engine::Tween LockDuring(Engine::Tween move, Callback onComplete);
  bool onAutoMove() const { return movesRunning_ > 0; }

  bool _lockMove = false;
  /// How far the plane may go in this frame.
  float step = 0;
  Engine::Vec2 bottomLeft{0}, topRight{0};
  bool overUI = false;
  int movesRunning_ = 0;
  /// The lock from before the first of the running moves.
  bool lockMoveSaveValue = false;
};

}  // namespace Corvane
