#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Engine/Render/Frame.h"
#include "Engine/Render/Sprite.h"

namespace Engine {

class Font;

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

/// Rasterises sprites and glyphs when they are first asked for, and packs them together on pages so that they share
/// batches. A picture too large to share a page, such as a backdrop, gets a texture of its own.
///
/// Each part of the game brings pictures of its own, so both kinds of texture are kept within a budget. Past it, the
/// texture of its own drawn longest ago goes, with all that it holds. A page keeps its pictures, but one that has not
/// been drawn for a while gives up its room once a new picture would otherwise take rows of the page that were never
/// used: the memory of a page is only taken as rows are first drawn on, so the page takes no more than what is drawn
/// lately needs. What goes is rasterised again if it is asked for later. Nothing asked for in the current frame goes,
/// so a region handed out in a frame is good until the frame ends.
class Atlas {
 public:
  static constexpr int kLongestSide = 4094;
  static constexpr int kPageSide = 4096;
  /// For pictures of the screen's size; a larger picture has room in step with its area.
  static constexpr size_t kMostPages = 1;
  /// A picture on a page that has not been drawn in this many frames, a minute at 60 a second, may give up its room.
  static constexpr int kRecentFrames = 3600;
  static constexpr size_t kOwnTextureBudget = size_t{8} << 20;

  const AtlasRegion& Get(const Sprite& sprite, int width, int height, bool grey);
  const AtlasGlyph& Get(const Font& font, char32_t character, int pixelSize, float spread);
  /// A spot of plain white.
  AtlasRegion White();

  /// Until `PlaceGathered`, a sprite that is not held yet is only noted, and given as plain white.
  void StartGathering() { gathering_ = true; }
  /// Rasterises the sprites noted since `StartGathering` together, on several threads, and holds them. False if none
  /// was noted. One that cannot be drawn is left out, and fails again, on its own, when it is asked for.
  bool PlaceGathered();

  /// Between frames only: what is asked for after it counts as in use in the next frame.
  void NextFrame() { ++frame_; }
  /// Between frames only. Lets go of everything, for pictures that many times the screen's area.
  void Clear(float areaScale = 1);
  /// The ids of the textures let go of one by one since the last call, whose copies a back end drops.
  std::vector<int> TakeReleased() { return std::exchange(released_, {}); }

  int Generation() const { return generation_; }
  int RasterizedSprites() const { return rasterizedSprites_; }
  int RasterizedGlyphs() const { return rasterizedGlyphs_; }
  /// In all textures, pages and textures of their own.
  size_t HeldPixels() const { return heldPixels_; }
  size_t Pages() const { return pages_.size(); }
  /// The rows of a page that pictures have been drawn on, the deepest on any page.
  int UsedRows() const;

 private:
  /// A texture and the frame that last asked for something on it. A page also keeps its free room, as rectangles
  /// that are each as large as they can be and may overlap, and the rows that it has used.
  struct Held {
    Texture texture;
    int lastUsed = 0;
    std::vector<PixelRect> room;
    int usedRows = 0;
  };
  using HeldList = std::list<Held>;
  /// Where a sprite or a glyph lies, its margin included, and the frame that last asked for it.
  struct Spot {
    Held* held = nullptr;
    PixelRect framed;
    int lastUsed = 0;
  };
  struct Placed {
    AtlasRegion region;
    Spot spot;
  };
  struct PlacedGlyph {
    AtlasGlyph glyph;
    Spot spot;
  };
  struct OnPage {
    Held* page = nullptr;
    PixelRect place;
  };

  /// A sprite noted while gathering.
  struct Wanted {
    uint64_t key = 0;
    Sprite sprite;
    int width = 0, height = 0;
    bool grey = false;
  };

  static uint64_t KeyOf(const Sprite& sprite, int width, int height, bool grey);
  /// Takes a picture drawn with its margin.
  const AtlasRegion& Place(uint64_t key, Bitmap framed, bool grey);
  Placed Add(Bitmap framed);
  OnPage ReserveOnPage(int width, int height);
  /// The free place whose bottom is highest, on any page, going no deeper than the rows used unless `deeper`.
  std::optional<OnPage> FindRoom(int width, int height, bool deeper);
  Held& AddPage();
  /// Lets pictures on the page that were not drawn lately go, and gives their room back. False if none was.
  bool DropStale(Held& page);
  static void Occupy(Held& page, const PixelRect& used);
  bool IsRecent(const Spot& spot) const { return frame_ - spot.lastUsed <= kRecentFrames; }
  Held& Keep(HeldList& list, Bitmap bitmap);
  /// Lets go of the textures in the list that were drawn longest ago, but of none in use, until `wanted` more pixels
  /// fit the budget.
  void MakeRoom(HeldList& list, size_t budget, size_t wanted);
  size_t PageBudget() const;
  size_t OwnTextureBudget() const;
  void Release(HeldList& list, HeldList::iterator held);
  void MarkUsed(Held* held);
  void MarkUsed(Spot& spot);

  HeldList pages_, ownTextures_;
  size_t heldPixels_ = 0;
  float areaScale_ = 1;
  /// Kept like a sprite, so that its room is not given away.
  Placed white_;
  std::unordered_map<uint64_t, Placed> sprites_;
  bool gathering_ = false;
  /// In the order first asked for, so that they are placed as they would be one by one.
  std::vector<Wanted> wanted_;
  std::unordered_set<uint64_t> wantedKeys_;
  std::map<std::tuple<const Font*, char32_t, int, float>, PlacedGlyph> glyphs_;
  std::vector<int> released_;
  int frame_ = 0;
  int generation_ = 0;
  int rasterizedSprites_ = 0;
  int rasterizedGlyphs_ = 0;
};

}  // namespace Engine
