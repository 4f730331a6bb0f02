#pragma once

#include "Engine/Scene/Signal.h"
#include "Engine/UI/Pointer.h"
#include "Engine/UI/Widget.h"

namespace Engine {

/// Lets content bind calls to what the pointer does on a rectangle. It has no look of its own.
class PointerEvents final : public Widget, public PressHandler, public DragHandler {
 public:
  static void Describe(Schema<PointerEvents>& schema);

  Signal<> onClick, onDown, onUp, onBeginDrag, onEndDrag;
  /// With the pointer's move in this frame. While nothing listens to a drag, drags go to the objects above.
  Signal<Vec2> onDrag;

 private:
  void OnPointerDown(const PointerEvent&) override { onDown.Raise(); }
  void OnPointerUp(const PointerEvent&) override { onUp.Raise(); }
  void OnPointerClick(const PointerEvent&) override { onClick.Raise(); }
  Axes DragAxes() const override;
  void OnBeginDrag(const PointerEvent&) override { onBeginDrag.Raise(); }
  void OnDrag(const PointerEvent& event) override { onDrag.Raise(event.delta); }
  void OnEndDrag(const PointerEvent&) override { onEndDrag.Raise(); }
};

/// An unseen rectangle that swallows presses, drags and the wheel: neither what is behind it nor its parents get them.
class InputBlocker final : public Widget, public PressHandler, public DragHandler {
 private:
  bool OnWheel(float) override { return true; }
};

}  // namespace Engine
