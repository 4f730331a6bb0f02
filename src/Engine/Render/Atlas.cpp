#include "Engine/Render/Atlas.h"

#include <cmath>
#include <optional>

#include "Engine/Render/Font.h"
#include "Engine/Render/Sprite.h"

namespace Engine {
namespace {

// Each picture has its outermost pixels repeated once all round, so that filtering never reads a neighbour.
constexpr int kMargin = 1;
// A backdrop would crowd a page, so anything larger than this gets a texture of its own. So does anything as tall as a
// boss: it would take new rows of the page where the hole left by others seldom fits it.
constexpr int kLargestOnPage = 640 * 640;
constexpr int kTallestOnPage = 512;
constexpr size_t kPagePixels = size_t{Atlas::kPageSide} * Atlas::kPageSide;

size_t PixelsOf(const Bitmap& bitmap) { return size_t(bitmap.Width()) * bitmap.Height(); }

int Right(const PixelRect& rect) { return rect.x + rect.width; }
int Bottom(const PixelRect& rect) { return rect.y + rect.height; }

bool Overlap(const PixelRect& a, const PixelRect& b) {
  return a.x < Right(b) && b.x < Right(a) && a.y < Bottom(b) && b.y < Bottom(a);
}

bool Contains(const PixelRect& outer, const PixelRect& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && Right(inner) <= Right(outer) && Bottom(inner) <= Bottom(outer);
}

// Of a picture with its margin.
bool NeedsOwnTexture(int width, int height) { return width * height > kLargestOnPage || height > kTallestOnPage; }

}  // namespace

uint64_t Atlas::KeyOf(const Sprite& sprite, int width, int height, bool grey) {
  return static_cast<uint64_t>(sprite.Id()) << 32 | width << 16 | height << 1 | grey;
}

const AtlasRegion& Atlas::Get(const Sprite& sprite, int width, int height, bool grey) {
  const uint64_t key = KeyOf(sprite, width, height, grey);
  if (const auto known = sprites_.find(key); known != sprites_.end()) {
    MarkUsed(known->second.spot);
    return known->second.region;
  }
  if (gathering_) {
    if (wantedKeys_.insert(key).second) wanted_.push_back({key, sprite, width, height, grey});
    static AtlasRegion placeholder;
    return placeholder = White();
  }
  // Room is made first, so that the memory let go of can take the new picture.
  const int framedWidth = width + 2 * kMargin, framedHeight = height + 2 * kMargin;
  if (NeedsOwnTexture(framedWidth, framedHeight))
    MakeRoom(ownTextures_, OwnTextureBudget(), size_t(framedWidth) * framedHeight);
  return Place(key, sprite.Rasterize(width, height, kMargin), grey);
}

bool Atlas::PlaceGathered() {
  gathering_ = false;
  if (wanted_.empty()) return false;
  std::vector<Sprite::Sized> sizes;
  size_t ownPixels = 0;
  for (const Wanted& wanted : wanted_) {
    sizes.push_back({&wanted.sprite, wanted.width, wanted.height});
    const int framedWidth = wanted.width + 2 * kMargin, framedHeight = wanted.height + 2 * kMargin;
    if (NeedsOwnTexture(framedWidth, framedHeight)) ownPixels += size_t(framedWidth) * framedHeight;
  }
  // Room for all of them is made first, as it is for one.
  if (ownPixels > 0) MakeRoom(ownTextures_, OwnTextureBudget(), ownPixels);
  std::vector<std::optional<Bitmap>> drawn = Sprite::RasterizeAll(sizes, kMargin);
  for (size_t i = 0; i < wanted_.size(); ++i) {
    // A picture of its own is held as it was drawn; one for a page is let go of once pasted there.
    if (drawn[i]) Place(wanted_[i].key, std::move(*drawn[i]), wanted_[i].grey);
    drawn[i].reset();
  }
  wanted_.clear();
  wantedKeys_.clear();
  return true;
}

const AtlasRegion& Atlas::Place(uint64_t key, Bitmap framed, bool grey) {
  if (grey) framed.MakeGrey();
  ++rasterizedSprites_;
  return (sprites_[key] = Add(std::move(framed))).region;
}

const AtlasGlyph& Atlas::Get(const Font& font, char32_t character, int pixelSize, float spread) {
  const auto [entry, isNew] = glyphs_.try_emplace({&font, character, pixelSize, spread});
  PlacedGlyph& placed = entry->second;
  if (!isNew) {
    MarkUsed(placed.spot);
    return placed.glyph;
  }
  ++rasterizedGlyphs_;
  const auto [bitmap, left, top] = font.Rasterize(character, pixelSize, spread);
  if (bitmap.Width() > 0) {
    const Placed added = Add(bitmap.WithMargin(kMargin));
    placed = {{added.region, {{left, top - bitmap.Height()}, {left + bitmap.Width(), top}}}, added.spot};
  }
  return placed.glyph;
}

AtlasRegion Atlas::White() {
  if (white_.spot.held == nullptr) {
    white_ = Add(Bitmap(1, 1, Pixel::From(kWhite)).WithMargin(kMargin));
    white_.region = {white_.region.texture, white_.region.At(Vec2(0.5f))};
  }
  MarkUsed(white_.spot);
  return white_.region;
}

void Atlas::Clear(float areaScale) {
  areaScale_ = areaScale;
  pages_.clear();
  ownTextures_.clear();
  heldPixels_ = 0;
  white_ = {};
  sprites_.clear();
  wanted_.clear();
  wantedKeys_.clear();
  glyphs_.clear();
  // The new generation tells a back end to drop every copy.
  released_.clear();
  ++generation_;
}

int Atlas::UsedRows() const {
  int rows = 0;
  for (const Held& page : pages_) rows = std::max(rows, page.usedRows);
  return rows;
}

Atlas::Placed Atlas::Add(Bitmap framed) {
  const int width = framed.Width() - 2 * kMargin, height = framed.Height() - 2 * kMargin;
  PixelRect place{0, 0, framed.Width(), framed.Height()};
  Held* held = nullptr;
  if (NeedsOwnTexture(place.width, place.height)) {
    held = &Keep(ownTextures_, std::move(framed));
  } else {
    const OnPage spot = ReserveOnPage(place.width, place.height);
    held = spot.page;
    place = spot.place;
    held->texture.bitmap.Paste(framed, place.x, place.y);
  }
  MarkUsed(held);  // what this frame puts on a page is drawn from it, so making room must not take it
  Texture& texture = held->texture;
  texture.changes.push_back(place);
  const Vec2 textureSize(texture.bitmap.Width(), texture.bitmap.Height());
  return {
      {&texture, Vec2(place.x + kMargin, place.y + kMargin + height) / textureSize, Vec2(width, -height) / textureSize},
      {held, place, frame_}};
}

// A hole among the rows used, then the room of pictures not drawn lately, then rows not used yet, and then a new page.
Atlas::OnPage Atlas::ReserveOnPage(int width, int height) {
  std::optional<OnPage> spot = FindRoom(width, height, false);
  if (!spot) {
    bool dropped = false;
    for (Held& page : pages_) dropped |= DropStale(page);
    if (dropped) spot = FindRoom(width, height, false);
  }
  if (!spot) spot = FindRoom(width, height, true);
  if (!spot) {
    Held& page = AddPage();
    spot = OnPage{&page, {0, 0, width, height}};
  }
  Occupy(*spot->page, spot->place);
  return *spot;
}

std::optional<Atlas::OnPage> Atlas::FindRoom(int width, int height, bool deeper) {
  std::optional<OnPage> best;
  for (Held& page : pages_) {
    const int deepest = deeper ? kPageSide : page.usedRows;
    for (const PixelRect& free : page.room) {
      if (free.width < width || free.height < height || free.y + height > deepest) continue;
      const PixelRect place{free.x, free.y, width, height};
      if (!best || Bottom(place) < Bottom(best->place) ||
          (Bottom(place) == Bottom(best->place) && place.x < best->place.x))
        best = OnPage{&page, place};
    }
  }
  return best;
}

Atlas::Held& Atlas::AddPage() {
  MakeRoom(pages_, PageBudget() * kPagePixels, kPagePixels);
  Held& page = Keep(pages_, Bitmap(kPageSide, kPageSide));
  page.room = {{0, 0, kPageSide, kPageSide}};
  return page;
}

bool Atlas::DropStale(Held& page) {
  const auto isStale = [&](const auto& entry) {
    return entry.second.spot.held == &page && !IsRecent(entry.second.spot);
  };
  if (std::erase_if(sprites_, isStale) + std::erase_if(glyphs_, isStale) == 0) return false;

  // The room is worked out again from what stays. The rows stay used: their memory is taken.
  page.room = {{0, 0, kPageSide, kPageSide}};
  const auto occupyAll = [&](const auto& entries) {
    for (const auto& [key, entry] : entries) {
      if (entry.spot.held == &page) Occupy(page, entry.spot.framed);
    }
  };
  occupyAll(sprites_);
  occupyAll(glyphs_);
  if (white_.spot.held == &page) Occupy(page, white_.spot.framed);
  return true;
}

// Each free rectangle that the used one cuts gives way to the parts of it on each side, and a part inside another
// free rectangle is no more room.
void Atlas::Occupy(Held& page, const PixelRect& used) {
  std::vector<PixelRect> kept, parts;
  kept.reserve(page.room.size());
  for (const PixelRect& free : page.room) {
    if (!Overlap(free, used)) {
      kept.push_back(free);
      continue;
    }
    if (used.x > free.x) parts.push_back({free.x, free.y, used.x - free.x, free.height});
    if (Right(used) < Right(free)) parts.push_back({Right(used), free.y, Right(free) - Right(used), free.height});
    if (used.y > free.y) parts.push_back({free.x, free.y, free.width, used.y - free.y});
    if (Bottom(used) < Bottom(free)) parts.push_back({free.x, Bottom(used), free.width, Bottom(free) - Bottom(used)});
  }
  for (size_t i = 0; i < parts.size(); ++i) {
    const PixelRect& part = parts[i];
    const auto holds = [&](const PixelRect& other) { return Contains(other, part); };
    // Of two equal parts, the first is kept.
    const bool inAnotherPart = std::ranges::any_of(parts.begin(), parts.begin() + i, holds) ||
                               std::ranges::any_of(parts.begin() + i + 1, parts.end(), [&](const PixelRect& other) {
                                 return other != part && Contains(other, part);
                               });
    if (!inAnotherPart && std::ranges::none_of(kept, holds)) kept.push_back(part);
  }
  page.room = std::move(kept);
  page.usedRows = std::max(page.usedRows, Bottom(used));
}

Atlas::Held& Atlas::Keep(HeldList& list, Bitmap bitmap) {
  static int lastId = 0;
  heldPixels_ += PixelsOf(bitmap);
  return list.emplace_back(Held{{std::move(bitmap), ++lastId}, frame_});
}

void Atlas::MakeRoom(HeldList& list, size_t budget, size_t wanted) {
  size_t pixels = 0;
  for (const Held& held : list) pixels += PixelsOf(held.texture.bitmap);
  while (pixels + wanted > budget && !list.empty()) {
    const auto oldest = std::ranges::min_element(list, {}, &Held::lastUsed);
    if (oldest->lastUsed == frame_) return;
    pixels -= PixelsOf(oldest->texture.bitmap);
    Release(list, oldest);
  }
}

void Atlas::Release(HeldList& list, HeldList::iterator held) {
  const auto isOnIt = [&](const auto& entry) { return entry.second.spot.held == &*held; };
  std::erase_if(sprites_, isOnIt);
  std::erase_if(glyphs_, isOnIt);
  if (white_.spot.held == &*held) white_ = {};
  released_.push_back(held->texture.id);
  heldPixels_ -= PixelsOf(held->texture.bitmap);
  list.erase(held);
}

void Atlas::MarkUsed(Held* held) {
  if (held != nullptr) held->lastUsed = frame_;
}

void Atlas::MarkUsed(Spot& spot) {
  spot.lastUsed = frame_;
  MarkUsed(spot.held);
}

size_t Atlas::PageBudget() const { return std::max<size_t>(kMostPages, std::lround(kMostPages * areaScale_)); }

size_t Atlas::OwnTextureBudget() const { return static_cast<size_t>(kOwnTextureBudget * areaScale_); }

}  // namespace Engine
