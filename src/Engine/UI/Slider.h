#pragma once

#include "Engine/Scene/Signal.h"
#include "Engine/UI/Control.h"

namespace Engine {

/// A value between two ends, set by pressing or dragging along its rectangle. Without a handle it is a progress bar,
/// which the player cannot move.
class Slider : public Control, public DragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  static void Describe(Schema<Slider>& schema);

  Slider();

  float GetValue() const { return value_; }
  /// Clamps it, and raises `onValueChanged` if that changes anything.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  /// From 0 to 1.
  float NormalizedValue() const;

  bool wholeNumbers = false;
  Direction direction = Direction::LeftToRight;
  /// Covers the value's share of its parent. If it is an image with a `fill`, that is set instead.
  Ref<RectTransform> fill;
  /// Travels from one end of its parent to the other.
  Ref<RectTransform> handle;
  Signal<float> onValueChanged;
  /// The player let go.
  Signal<> onReleased;

 protected:
  void OnWake() override { SetValueWithoutNotify(value_); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  Axes DragAxes() const override { return handle && IsPressed() ? Axes::Both : Axes::None; }
  void OnDrag(const PointerEvent& event) override { MoveTo(event.position); }

 private:
  int Axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
  bool IsReversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
  void MoveTo(Vec2 screenPoint);
  void ShowValue() const;

  float value_ = 0;
  float min_ = 0;
  float max_ = 1;
};

}  // namespace Engine
