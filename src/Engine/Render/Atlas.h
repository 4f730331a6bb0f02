#pragma once

#include <deque>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "Engine/Render/Frame.h"

namespace Engine {

class Font;
class Sprite;

/// Where a picture lies in a texture.
struct AtlasRegion {
  Texture* texture = nullptr;
  Vec2 bottomLeft{0}, span{0};

  Vec2 At(Vec2 uv) const { return bottomLeft + span * uv; }
  /// In fractions of the picture.
  Vec2 TexelSize() const { return 1.0f / glm::abs(span * Vec2(texture->bitmap.Width(), texture->bitmap.Height())); }
};

struct AtlasGlyph {
  /// Without a texture for a blank.
  AtlasRegion region;
  /// In pixels from the pen, y up.
  Bounds box;
};

/// Rasterises sprites and glyphs when they are first asked for, and packs them together so that they share batches.
class Atlas {
 public:
  static constexpr int kLongestSide = 4094;

  const AtlasRegion& Get(const Sprite& sprite, int width, int height, bool grey);
  const AtlasGlyph& Get(const Font& font, char32_t character, int pixelSize, float spread);
  /// A spot of plain white.
  AtlasRegion White();

  /// Between frames only. What is still needed is rasterised again.
  void Clear();
  bool IsOverBudget() const;

  int Generation() const { return generation_; }
  int RasterizedSprites() const { return rasterizedSprites_; }
  int RasterizedGlyphs() const { return rasterizedGlyphs_; }

 private:
  /// A row of the current page that takes pictures of about one height.
  struct Shelf {
    int y = 0, height = 0, used = 0;
  };

  AtlasRegion Add(const Bitmap& bitmap);
  PixelRect ReserveOnPage(int width, int height);

  std::deque<Texture> textures_;
  Texture* page_ = nullptr;
  std::vector<Shelf> shelves_;
  AtlasRegion white_;
  std::unordered_map<uint64_t, AtlasRegion> sprites_;
  std::map<std::tuple<const Font*, char32_t, int, float>, AtlasGlyph> glyphs_;
  int generation_ = 0;
  int rasterizedSprites_ = 0;
  int rasterizedGlyphs_ = 0;
};

}  // namespace Engine
