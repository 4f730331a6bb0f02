#pragma once

#include <optional>
#include <span>

#include "Engine/Core/Math.h"

namespace Engine {

/// Where a ray enters a shape.
struct RayEntry {
  float distance = 0;
  Vec2 normal{0};
};

/// A collider's outline in the world: a convex polygon, or without corners the circle that fills the bounds.
struct Shape {
  static Shape Circle(Vec2 center, float radius) { return {{center - radius, center + radius}, {}}; }
  /// Keeps a view of the corners.
  static Shape Polygon(std::span<const Vec2> corners);

  bool IsCircle() const { return corners.empty(); }
  float Radius() const { return (bounds.max.x - bounds.min.x) / 2; }

  bool Overlaps(const Shape& other) const;
  /// `direction` is a unit vector. A ray that starts inside enters at once.
  std::optional<RayEntry> Cast(Vec2 origin, Vec2 direction, float distance) const;

  Bounds bounds;
  std::span<const Vec2> corners;
};

}  // namespace Engine
