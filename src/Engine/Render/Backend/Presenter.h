#pragma once

#include <memory>

#include "Engine/Render/Frame.h"

struct SDL_Renderer;

namespace Engine {

/// Draws frames into a window.
class Presenter {
 public:
  /// One that uses the graphics card where it can do all that a frame asks, and otherwise our own rasteriser.
  static std::unique_ptr<Presenter> For(SDL_Renderer& renderer);

  virtual ~Presenter() = default;

  /// `place` is in the window's pixels, and of the frame's size.
  virtual void Draw(const Frame& frame, const PixelRect& place) = 0;
};

}  // namespace Engine
