/*
 * Fits the fixed picture into a window and leads window points back to it.
 */
#include "Engine/Render/Screen.h"

namespace Engine::Screen {

PixelRect Letterbox(int windowWidth, int windowHeight) {
  const float scale = std::min(windowWidth / kSize.x, windowHeight / kSize.y);
  const int width = std::max(1, RoundToInt(kSize.x * scale));
  const int height = std::max(1, RoundToInt(kSize.y * scale));
  return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

Vec2 FromWindow(Vec2 point, const PixelRect& letterbox) {
  const Vec2 fraction = (point - Vec2(letterbox.x, letterbox.y)) / Vec2(letterbox.width, letterbox.height);
  // Window rows run downwards and the picture's upwards. A point over the bars is not clamped and
  // lands outside the picture.
  return Vec2(fraction.x, 1 - fraction.y) * kSize;
}

}  // namespace Engine::Screen
