#pragma once

#include "Engine/Core/Math.h"

namespace Engine {

/// A rectangle of whole pixels, from the top left corner.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool operator==(const PixelRect&) const = default;
};

/// The picture that the game sees. It has the same size in any window, with its origin at the bottom left.
namespace Screen {

inline constexpr int kWidth = 720;
inline constexpr int kHeight = 1280;
inline constexpr Vec2 kSize{kWidth, kHeight};
inline constexpr Bounds kBounds{{0, 0}, kSize};
inline constexpr float kAspect = static_cast<float>(kWidth) / kHeight;

/// A camera at rest shows 9 x 16 world units about the origin, and art is drawn at the same rate.
inline constexpr float kPixelsPerUnit = 80;
inline constexpr Affine kWorldToPicture{{kPixelsPerUnit, 0}, {0, kPixelsPerUnit}, {kWidth / 2, kHeight / 2}};

/// Where the picture goes in a window: as large as fits, in the middle.
PixelRect Letterbox(int windowWidth, int windowHeight);
/// The point of the picture under a point of the window.
Vec2 FromWindow(Vec2 point, const PixelRect& letterbox);

}  // namespace Screen
}  // namespace Engine
