#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Value.h"

// The small values that rectangles, layouts and labels are described with.
namespace Engine {

enum class Axes { None, Horizontal, Vertical, Both };

/// `axis` is 0 for x and 1 for y.
inline bool Includes(Axes axes, int axis) { return (static_cast<int>(axes) >> axis & 1) != 0; }

/// The part of the parent that a rectangle is tied to, in fractions from its bottom left. Written as `center`, `top`,
/// `bottom-left` and so on; `stretch`, `stretch-x`, `stretch-y`; `stretch-top`, `-bottom`, `-left`, `-right` for a bar
/// along that edge; or `[x, y]`, or `[left, bottom, right, top]`.
struct Anchor {
  Vec2 min{0.5f}, max{0.5f};

  static Anchor FromValue(const Value& from);
  Value ToValue() const;
};

inline constexpr Anchor kStretch{{0, 0}, {1, 1}};

/// A point of a rectangle, in fractions from its bottom left. Written as `center`, `left`, `top-right`... or `[x, y]`.
struct Alignment {
  Vec2 point{0.5f};

  bool operator==(const Alignment&) const = default;
  static Alignment FromValue(const Value& from);
  Value ToValue() const;
};

/// Distances from the four edges. Written as one number, `[x, y]`, or `[left, top, right, bottom]`.
struct Insets {
  Vec2 low{0};   // left and bottom
  Vec2 high{0};  // right and top

  Vec2 Total() const { return low + high; }
  Bounds Inside(const Bounds& outer) const { return {outer.min + low, outer.max - high}; }

  static Insets FromValue(const Value& from);
  Value ToValue() const;
};

/// The smallest upright rectangle around `bounds` once it has been mapped.
Bounds Mapped(const Affine& map, const Bounds& bounds);

}  // namespace Engine
