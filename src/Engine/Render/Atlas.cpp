#include "Engine/Render/Atlas.h"

#include <cmath>
#include <optional>

#include "Engine/Render/Font.h"
#include "Engine/Render/Sprite.h"

namespace Engine {
namespace {

constexpr int kShelfStep = 16;
// A backdrop would crowd a page, so anything larger than this gets a texture of its own.
constexpr int kLargestOnPage = 640 * 640;
constexpr int kTallestOnPage = Atlas::kPageSide / 4;
constexpr size_t kPagePixels = size_t{Atlas::kPageSide} * Atlas::kPageSide;

// Repeats the outermost pixels once all round, so that filtering never reads a neighbour.
Bitmap Padded(const Bitmap& bitmap) {
  const int width = bitmap.Width(), height = bitmap.Height();
  Bitmap padded(width + 2, height + 2);
  for (int y = 0; y < height + 2; ++y) {
    const Pixel* row = &bitmap.At(0, std::clamp(y - 1, 0, height - 1));
    padded.At(0, y) = row[0];
    std::copy_n(row, width, &padded.At(1, y));
    padded.At(width + 1, y) = row[width - 1];
  }
  return padded;
}

size_t PixelsOf(const Bitmap& bitmap) { return size_t(bitmap.Width()) * bitmap.Height(); }

// Of a picture with its padding.
bool NeedsOwnTexture(int width, int height) { return width * height > kLargestOnPage || height > kTallestOnPage; }

}  // namespace

uint64_t Atlas::KeyOf(const Sprite& sprite, int width, int height, bool grey) {
  return static_cast<uint64_t>(sprite.Id()) << 32 | width << 16 | height << 1 | grey;
}

const AtlasRegion& Atlas::Get(const Sprite& sprite, int width, int height, bool grey) {
  const uint64_t key = KeyOf(sprite, width, height, grey);
  if (const auto known = sprites_.find(key); known != sprites_.end()) {
    MarkUsed(known->second.held);
    return known->second.region;
  }
  if (gathering_) {
    if (wantedKeys_.insert(key).second) wanted_.push_back({key, sprite, width, height, grey});
    static AtlasRegion placeholder;
    return placeholder = White();
  }
  // Room is made first, so that the memory let go of can take the new picture and its padded copy.
  const size_t padded = size_t(width + 2) * (height + 2);
  if (NeedsOwnTexture(width + 2, height + 2)) MakeRoom(ownTextures_, OwnTextureBudget(), padded);
  return Place(key, sprite.Rasterize(width, height), grey);
}

bool Atlas::PlaceGathered() {
  gathering_ = false;
  if (wanted_.empty()) return false;
  std::vector<Sprite::Sized> sizes;
  size_t ownPixels = 0;
  for (const Wanted& wanted : wanted_) {
    sizes.push_back({&wanted.sprite, wanted.width, wanted.height});
    const int paddedWidth = wanted.width + 2, paddedHeight = wanted.height + 2;
    if (NeedsOwnTexture(paddedWidth, paddedHeight)) ownPixels += size_t(paddedWidth) * paddedHeight;
  }
  // Room for all of them is made first, as it is for one.
  if (ownPixels > 0) MakeRoom(ownTextures_, OwnTextureBudget(), ownPixels);
  std::vector<std::optional<Bitmap>> drawn = Sprite::RasterizeAll(sizes);
  for (size_t i = 0; i < wanted_.size(); ++i) {
    // Each picture is let go of as soon as it is held, so that few copies of a backdrop are held at once.
    if (drawn[i]) Place(wanted_[i].key, std::move(*drawn[i]), wanted_[i].grey);
    drawn[i].reset();
  }
  wanted_.clear();
  wantedKeys_.clear();
  return true;
}

const AtlasRegion& Atlas::Place(uint64_t key, Bitmap bitmap, bool grey) {
  if (grey) bitmap.MakeGrey();
  ++rasterizedSprites_;
  return (sprites_[key] = Add(bitmap)).region;
}

const AtlasGlyph& Atlas::Get(const Font& font, char32_t character, int pixelSize, float spread) {
  const auto [entry, isNew] = glyphs_.try_emplace({&font, character, pixelSize, spread});
  PlacedGlyph& placed = entry->second;
  if (!isNew) {
    MarkUsed(placed.held);
    return placed.glyph;
  }
  ++rasterizedGlyphs_;
  const auto [bitmap, left, top] = font.Rasterize(character, pixelSize, spread);
  if (bitmap.Width() > 0) {
    const Placed added = Add(bitmap);
    placed = {{added.region, {{left, top - bitmap.Height()}, {left + bitmap.Width(), top}}}, added.held};
  }
  return placed.glyph;
}

AtlasRegion Atlas::White() {
  // Each page has its own, so that a plain shape seldom breaks a batch.
  if (page_ == nullptr || white_.texture != &page_->texture) {
    const AtlasRegion region = Add(Bitmap(1, 1, Pixel::From(kWhite))).region;
    white_ = {region.texture, region.At(Vec2(0.5f))};
  }
  MarkUsed(page_);
  return white_;
}

void Atlas::Clear(float areaScale) {
  areaScale_ = areaScale;
  pages_.clear();
  ownTextures_.clear();
  page_ = nullptr;
  shelves_.clear();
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

Atlas::Placed Atlas::Add(const Bitmap& bitmap) {
  Bitmap padded = Padded(bitmap);
  PixelRect place{0, 0, padded.Width(), padded.Height()};
  Held* held = nullptr;
  if (NeedsOwnTexture(place.width, place.height)) {
    held = &Keep(ownTextures_, std::move(padded));
  } else {
    place = ReserveOnPage(place.width, place.height);
    held = page_;
    MarkUsed(held);  // what this frame puts on a page is drawn from it, so making room must not take it
    held->texture.bitmap.Paste(padded, place.x, place.y);
  }
  Texture& texture = held->texture;
  texture.changes.push_back(place);
  const Vec2 textureSize(texture.bitmap.Width(), texture.bitmap.Height());
  return {{&texture, Vec2(place.x + 1, place.y + 1 + bitmap.Height()) / textureSize,
           Vec2(bitmap.Width(), -bitmap.Height()) / textureSize},
          held};
}

PixelRect Atlas::ReserveOnPage(int width, int height) {
  const auto suits = [&](const Shelf& shelf) {
    return shelf.used + width <= kPageSide && shelf.height >= height && shelf.height <= height * 3 / 2 + kShelfStep;
  };
  auto shelf = page_ ? std::ranges::find_if(shelves_, suits) : shelves_.end();
  if (shelf == shelves_.end()) {
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    int y = page_ ? shelves_.back().y + shelves_.back().height : kPageSide;
    if (y + shelfHeight > kPageSide) {
      MakeRoom(pages_, PageBudget(), kPagePixels);
      page_ = &Keep(pages_, Bitmap(kPageSide, kPageSide));
      shelves_.clear();
      y = 0;
    }
    shelf = shelves_.insert(shelves_.end(), {y, shelfHeight});
  }
  return {std::exchange(shelf->used, shelf->used + width), shelf->y, width, height};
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
  const auto isOnIt = [&](const auto& entry) { return entry.second.held == &*held; };
  std::erase_if(sprites_, isOnIt);
  std::erase_if(glyphs_, isOnIt);
  if (white_.texture == &held->texture) white_ = {};
  if (page_ == &*held) {
    page_ = nullptr;
    shelves_.clear();
  }
  released_.push_back(held->texture.id);
  heldPixels_ -= PixelsOf(held->texture.bitmap);
  list.erase(held);
}

void Atlas::MarkUsed(Held* held) {
  if (held != nullptr) held->lastUsed = frame_;
}

size_t Atlas::PageBudget() const {
  return std::max<size_t>(kMostPages, std::lround(kMostPages * areaScale_)) * kPagePixels;
}

size_t Atlas::OwnTextureBudget() const { return static_cast<size_t>(kOwnTextureBudget * areaScale_); }

}  // namespace Engine
