#pragma once

#include <cstdint>

#include "Engine/Scene/Object.h"

namespace Engine {

class RectTransform;

/// A component that places or sizes rectangles. While enabled it is run after its own rectangle or a child's has
/// changed size, after its children have changed, and when it asks with `RectTransform::RequestLayout`.
class Arranger {
 public:
  virtual void Arrange() = 0;

 protected:
  ~Arranger() = default;
};

/// Runs the arrangers that are due. A screen on which nothing changes costs nothing here.
class Layout {
 public:
  /// Lays out the object and everything below it at once, hidden or not, instead of at the end of the frame.
  static void RebuildNow(const Object& object);

  /// The frame loop calls it.
  static void RunPending();
  /// How many times an arranger has run.
  static int64_t RunCount();

 private:
  friend class RectTransform;

  static void Enqueue(RectTransform& rect);
};

}  // namespace Engine
