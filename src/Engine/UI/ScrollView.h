#pragma once

#include "Engine/Scene/Signal.h"
#include "Engine/UI/Pointer.h"
#include "Engine/UI/Widget.h"

namespace Engine {

/// A window onto a larger rectangle, moved by dragging and by the wheel, in real time. It masks its children.
/// Disabling it stops all movement and leaves the content where it is put.
class ScrollView : public Widget, public DragHandler {
 public:
  static void Describe(Schema<ScrollView>& schema);

  /// From (0, 0), showing the content's bottom left, to (1, 1), showing its top right.
  Vec2 NormalizedPosition() const;
  float HorizontalPosition() const { return NormalizedPosition().x; }
  float VerticalPosition() const { return NormalizedPosition().y; }
  void SetHorizontalPosition(float position) { ScrollAxis(0, position); }
  void SetVerticalPosition(float position) { ScrollAxis(1, position); }
  void ScrollToTop() { SetVerticalPosition(1); }

  /// The content's, in pixels a second.
  Vec2 Velocity() const { return velocity_; }
  void StopMovement() { velocity_ = Vec2(0); }
  bool IsDragging() const { return dragging_; }

  Axes direction = Axes::Vertical;
  /// A child of this object; the first unless given.
  Ref<RectTransform> content;
  bool draggable = true;
  bool inertia = true;
  /// Lets the content be pulled past its ends, and spring back.
  bool elastic = true;
  /// Pixels for a notch of the wheel; 0 ignores the wheel.
  float wheelStep = 90;

  Signal<> onBeginDrag, onEndDrag;

 protected:
  void OnAssembled() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  Axes DragAxes() const override { return draggable && content ? direction : Axes::None; }
  void OnGrab() override { StopMovement(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool OnWheel(float notches) override;

 private:
  /// The local positions between which the content covers the view. Content that is too small sits at the top left.
  Bounds Travel() const;
  void ScrollAxis(int axis, float normalized);
  void Coast();

  Vec2 velocity_{0};
  Vec2 grip_{0};  // from the pointer to the content, in this object's space
  bool dragging_ = false;
};

}  // namespace Engine
