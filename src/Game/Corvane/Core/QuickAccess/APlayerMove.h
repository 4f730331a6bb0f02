#pragma once

#include <functional>

#include "Engine/Scene/Component.h"
#include "Engine/Time/Tween.h"

namespace Corvane {

/// Whether the plane goes to the finger, or moves as far as the finger does.
enum class MoveMode { Touch, Relative };

namespace QuickAccess {

/// The plane's movement part.
class APlayerMove : public Engine::Component {
 public:
  using Callback = std::function<void()>;

  static void Describe(Engine::Schema<APlayerMove>& schema);

  /// While it is set, the plane ignores the pointer. It cannot be changed during a scripted move.
  virtual bool LockMove() const = 0;
  virtual void SetLockMove(bool locked) = 0;

  // Scripted moves of `t` seconds. The caller may still choose the tween's easing.
  virtual Engine::Tween AutoMove(Engine::Vec2 s, Engine::Vec2 d, float t, Callback onComplete = {});
  virtual Engine::Tween AutoMove(Engine::Vec2 destination, float t, Callback onComplete = {}) = 0;
  virtual Engine::Tween AutoMoveX(float destinationX, float t, Callback onComplete = {}) = 0;
  virtual Engine::Tween AutoMoveY(float destinationY, float t, Callback onComplete = {}) = 0;

  float speed = 0;  // world units a second
  MoveMode moveMode = MoveMode::Touch;
};

}  // namespace QuickAccess
}  // namespace Corvane
