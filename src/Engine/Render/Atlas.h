#pragma once

#include <cstddef>
#include <deque>
#include <list>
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
///
/// A picture too large to share a page, such as a backdrop, gets a texture of its own. Those are what each part of the
/// game brings new, so they are kept within a budget: past it, the one drawn longest ago goes, and is rasterised again
/// if it is asked for later. What was asked for in the current frame always stays, so a region handed out in a frame
/// is good until the frame ends.
class Atlas {
 public:
  static constexpr int kLongestSide = 4094;
  /// The pixels that textures of their own may hold together, when none of them is in use.
  static constexpr size_t kOwnTextureBudget = size_t{9} << 20;

  const AtlasRegion& Get(const Sprite& sprite, int width, int height, bool grey);
  const AtlasGlyph& Get(const Font& font, char32_t character, int pixelSize, float spread);
  /// A spot of plain white.
  AtlasRegion White();

  /// Between frames only: what is asked for after it counts as in use in the next frame.
  void NextFrame() { ++frame_; }
  /// Between frames only. What is still needed is rasterised again.
  void Clear();
  /// When a second page has been started, so that a clear gives the pages back.
  bool IsOverBudget() const;
  /// The ids of the textures let go of since the last call, which a back end that keeps copies drops.
  std::vector<int> TakeReleased() { return std::exchange(released_, {}); }

  int Generation() const { return generation_; }
  int RasterizedSprites() const { return rasterizedSprites_; }
  int RasterizedGlyphs() const { return rasterizedGlyphs_; }
  /// In all textures, pages and textures of their own.
  size_t HeldPixels() const;

 private:
  /// A row of the current page that takes pictures of about one height.
  struct Shelf {
    int y = 0, height = 0, used = 0;
  };
  /// A texture for one large picture, and the frame that last asked for it.
  struct OwnTexture {
    Texture texture;
    int lastUsed = 0;
  };
  struct Placed {
    AtlasRegion region;
    /// Null on a page, which is only ever let go of whole.
    OwnTexture* own = nullptr;
  };
  struct PlacedGlyph {
    AtlasGlyph glyph;
    OwnTexture* own = nullptr;
  };

  Placed Add(const Bitmap& bitmap);
  PixelRect ReserveOnPage(int width, int height);
  OwnTexture& AddOwnTexture(Bitmap bitmap);
  /// Lets go of the textures of their own that were drawn longest ago, but of none in use, until `wanted` more pixels
  /// fit the budget.
  void MakeRoom(size_t wanted);
  void Release(std::list<OwnTexture>::iterator own);
  void MarkUsed(OwnTexture* own);

  std::deque<Texture> pages_;
  Texture* page_ = nullptr;
  std::vector<Shelf> shelves_;
  std::list<OwnTexture> ownTextures_;
  size_t ownPixels_ = 0;
  AtlasRegion white_;
  std::unordered_map<uint64_t, Placed> sprites_;
  std::map<std::tuple<const Font*, char32_t, int, float>, PlacedGlyph> glyphs_;
  std::vector<int> released_;
  int frame_ = 0;
  int generation_ = 0;
  int rasterizedSprites_ = 0;
  int rasterizedGlyphs_ = 0;
};

}  // namespace Engine
