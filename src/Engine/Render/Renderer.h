#pragma once

#include <string>

#include "Engine/Render/Bitmap.h"

namespace Engine {

struct Frame;

/// Turns the active scene into a picture.
namespace Renderer {

struct Statistics {
  /// Of the frame composed last.
  int batches = 0, triangles = 0;
  /// Since the process began.
  int rasterizedSprites = 0, rasterizedGlyphs = 0;
};

/// Collects the triangles for a picture of that many pixels. They are valid until the next call.
const Frame& Compose(int width = Screen::kWidth, int height = Screen::kHeight);
Statistics GetStatistics();

/// What a window of that size would show now, letterbox included. These need no display.
Bitmap Capture(int windowWidth = Screen::kWidth, int windowHeight = Screen::kHeight);
/// Writes a PNG file, or throws.
void SaveScreenshot(const std::string& path, int windowWidth = Screen::kWidth, int windowHeight = Screen::kHeight);

}  // namespace Renderer
}  // namespace Engine
