#pragma once

#include "Engine/Scene/Object.h"
#include "Engine/UI/Geometry.h"

namespace Engine {

/// Where the pointer is, in screen points: 720 x 1280, from the bottom left.
struct PointerEvent {
  Vec2 position{0};
  /// How far it has moved since the frame before.
  Vec2 delta{0};
  Vec2 pressPosition{0};
};

/// Derive a component from this as well to hear of presses on its rectangle and its children's. The nearest object at
/// or above the one that was hit gets them, on each of its enabled handlers.
class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  /// Ends every press: on release anywhere, or when another object takes the pointer for a drag.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  /// After `OnPointerUp`, when the pointer is still on the object and nothing was dragged.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}

 protected:
  ~PressHandler() = default;
};

/// The same for drags. A drag goes to the nearest handler that drags along the axis on which it set off, or failing
/// that to the nearest that drags at all. So a vertical list hands sideways drags to the pages around it.
class DragHandler {
 public:
  virtual Axes DragAxes() const { return Axes::Both; }
  /// The pointer went down within it; a drag may follow.
  virtual void OnGrab() {}
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  /// Every frame of the drag, moved or not.
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
  /// Notches of the wheel, positive away from the player. False passes them on to the handlers above.
  virtual bool OnWheel(float /*notches*/) { return false; }

 protected:
  ~DragHandler() = default;
};

/// Turns the pointer's state into presses and drags on the UI.
namespace Pointer {

/// How far the pointer travels before a press becomes a drag.
inline constexpr float kDragThreshold = 10;

/// Whether the pointer is on something of the UI that takes it.
bool IsOverUi();
/// The object that would hear of a press at that point, if any.
Ref<Object> PressTargetAt(Vec2 point);
/// Ends the press under way without a click, for a drag that the UI does not see, such as the map camera's: the
/// buttons on the map move along under the pointer, and would take the release for a tap.
void CancelPress();

/// The frame loop calls it.
void Dispatch();

}  // namespace Pointer
}  // namespace Engine
