#pragma once

#include <vector>

#include "Engine/Render/Bitmap.h"

namespace Engine {

/// Pixels that triangles are cut from.
struct Texture {
  Bitmap bitmap;
  /// Tells textures apart for as long as the process lives, also one that takes the place of another in memory.
  int id = 0;
  /// What a back end that keeps a copy has yet to fetch. It clears this.
  std::vector<PixelRect> changes;
};

/// One picture as textured triangles, back to front: all that a back end needs to know.
struct Frame {
  /// Position and uv both start at the top left.
  struct Corner {
    Vec2 position;
    Vec2 uv;
    Pixel color;
  };

  struct Batch {
    /// Null for the picture as drawn so far.
    Texture* texture = nullptr;
    PixelRect clip;
    /// Its indices count from its first corner.
    int firstCorner = 0, firstIndex = 0;
    int cornerCount = 0, indexCount = 0;
  };

  int width = 0, height = 0;
  Pixel background;
  /// Changes when all earlier textures have been thrown away.
  int textureGeneration = 0;
  /// The ids of the textures thrown away one by one since the frame before.
  std::vector<int> releasedTextures;
  std::vector<Corner> corners;
  std::vector<int> indices;
  std::vector<Batch> batches;
};

}  // namespace Engine
