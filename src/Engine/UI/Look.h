#pragma once

#include "Engine/Core/Math.h"

namespace Engine {

class Object;

/// What an object of a canvas does to itself and to everything below it.
struct Look {
  Color tint;
  /// About the middle of its rectangle. Only the drawing is scaled.
  float scale = 1;
  /// In the object's own units. Only the drawing is moved.
  Vec2 offset{0};
  bool grey = false;
  bool clips = false;
  bool takesPointer = true;

  /// What the object's enabled stylers make of it.
  static Look Of(const Object& object);
};

/// A component that has a say in its object's look.
class Styler {
 public:
  virtual void Style(Look& look) const = 0;

 protected:
  ~Styler() = default;
};

}  // namespace Engine
