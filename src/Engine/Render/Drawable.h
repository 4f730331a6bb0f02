#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

class DrawList;

/// A component that draws while it is active and enabled. A higher order is in front, and among equals whatever comes
/// later in the hierarchy.
class Drawable : public Component {
 public:
  /// Orders from here up lie over the whole world and its ripple.
  static constexpr int kOverlayOrder = 10000;

  static void Describe(Schema<Drawable>& schema);

  /// Draws with the list's transform set to the object's own. Whatever it changes in the list's state is undone.
  void DrawInto(DrawList& list);

  /// What decides its turn; `order`, unless overridden.
  virtual int SortingOrder() const { return order; }
  /// A group, such as a canvas, calls `DrawInto` on the drawables of its object and below, in an order of its own.
  /// Of those, only other groups still get a turn by their sorting order.
  virtual bool IsGroup() const { return false; }

  int order = 0;

 protected:
  /// Must not change the game: frames run whether or not they are drawn.
  virtual void Draw(DrawList& list) = 0;
};

}  // namespace Engine
