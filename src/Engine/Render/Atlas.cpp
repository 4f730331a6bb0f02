#include "Engine/Render/Atlas.h"

#include "Engine/Render/Font.h"
#include "Engine/Render/Sprite.h"

namespace Engine {
namespace {

constexpr int kPageSide = 4096;
constexpr int kShelfStep = 16;
// A backdrop would crowd a page, so anything larger than this gets a texture of its own.
constexpr int kLargestOnPage = 640 * 640;
constexpr int kTallestOnPage = kPageSide / 4;
// The whole game's sprites and glyphs fit one page; a second means that many no longer in sight are kept.
constexpr size_t kMostPages = 1;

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

Texture NewTexture(Bitmap bitmap) {
  static int lastId = 0;
  return {std::move(bitmap), ++lastId};
}

}  // namespace

const AtlasRegion& Atlas::Get(const Sprite& sprite, int width, int height, bool grey) {
  const uint64_t key = static_cast<uint64_t>(sprite.Id()) << 32 | width << 16 | height << 1 | grey;
  if (const auto known = sprites_.find(key); known != sprites_.end()) {
    MarkUsed(known->second.own);
    return known->second.region;
  }
  // Room is made first, so that the memory let go of can take the new picture and its padded copy.
  if (NeedsOwnTexture(width + 2, height + 2)) MakeRoom(size_t(width + 2) * (height + 2));
  Bitmap bitmap = sprite.Rasterize(width, height);
  if (grey) bitmap.MakeGrey();
  ++rasterizedSprites_;
  return (sprites_[key] = Add(bitmap)).region;
}

const AtlasGlyph& Atlas::Get(const Font& font, char32_t character, int pixelSize, float spread) {
  const auto [entry, isNew] = glyphs_.try_emplace({&font, character, pixelSize, spread});
  PlacedGlyph& placed = entry->second;
  if (!isNew) {
    MarkUsed(placed.own);
    return placed.glyph;
  }
  ++rasterizedGlyphs_;
  const auto [bitmap, left, top] = font.Rasterize(character, pixelSize, spread);
  if (bitmap.Width() > 0) {
    const Placed added = Add(bitmap);
    placed = {{added.region, {{left, top - bitmap.Height()}, {left + bitmap.Width(), top}}}, added.own};
  }
  return placed.glyph;
}

AtlasRegion Atlas::White() {
  // Each page has its own, so that a plain shape seldom breaks a batch.
  if (white_.texture == nullptr || white_.texture != page_) {
    const AtlasRegion region = Add(Bitmap(1, 1, Pixel::From(kWhite))).region;
    white_ = {region.texture, region.At(Vec2(0.5f))};
  }
  return white_;
}

void Atlas::Clear() {
  pages_.clear();
  page_ = nullptr;
  shelves_.clear();
  ownTextures_.clear();
  ownPixels_ = 0;
  white_ = {};
  sprites_.clear();
  glyphs_.clear();
  // The new generation tells a back end to drop every copy.
  released_.clear();
  ++generation_;
}

bool Atlas::IsOverBudget() const { return pages_.size() > kMostPages; }

size_t Atlas::HeldPixels() const {
  size_t pixels = ownPixels_;
  for (const Texture& page : pages_) pixels += PixelsOf(page.bitmap);
  return pixels;
}

Atlas::Placed Atlas::Add(const Bitmap& bitmap) {
  Bitmap padded = Padded(bitmap);
  PixelRect place{0, 0, padded.Width(), padded.Height()};
  Texture* texture = nullptr;
  OwnTexture* own = nullptr;
  if (NeedsOwnTexture(place.width, place.height)) {
    own = &AddOwnTexture(std::move(padded));
    texture = &own->texture;
  } else {
    place = ReserveOnPage(place.width, place.height);
    texture = page_;
    texture->bitmap.Paste(padded, place.x, place.y);
  }
  texture->changes.push_back(place);
  const Vec2 textureSize(texture->bitmap.Width(), texture->bitmap.Height());
  return {{texture, Vec2(place.x + 1, place.y + 1 + bitmap.Height()) / textureSize,
           Vec2(bitmap.Width(), -bitmap.Height()) / textureSize},
          own};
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
      page_ = &pages_.emplace_back(NewTexture(Bitmap(kPageSide, kPageSide)));
      shelves_.clear();
      y = 0;
    }
    shelf = shelves_.insert(shelves_.end(), {y, shelfHeight});
  }
  return {std::exchange(shelf->used, shelf->used + width), shelf->y, width, height};
}

Atlas::OwnTexture& Atlas::AddOwnTexture(Bitmap bitmap) {
  MakeRoom(PixelsOf(bitmap));
  ownPixels_ += PixelsOf(bitmap);
  return ownTextures_.emplace_back(NewTexture(std::move(bitmap)), frame_);
}

void Atlas::MakeRoom(size_t wanted) {
  const auto byAge = [](const OwnTexture& a, const OwnTexture& b) { return a.lastUsed < b.lastUsed; };
  while (ownPixels_ + wanted > kOwnTextureBudget && !ownTextures_.empty()) {
    const auto oldest = std::ranges::min_element(ownTextures_, byAge);
    if (oldest->lastUsed == frame_) return;
    Release(oldest);
  }
}

void Atlas::Release(std::list<OwnTexture>::iterator own) {
  std::erase_if(sprites_, [&](const auto& entry) { return entry.second.own == &*own; });
  std::erase_if(glyphs_, [&](const auto& entry) { return entry.second.own == &*own; });
  released_.push_back(own->texture.id);
  ownPixels_ -= PixelsOf(own->texture.bitmap);
  ownTextures_.erase(own);
}

void Atlas::MarkUsed(OwnTexture* own) {
  if (own != nullptr) own->lastUsed = frame_;
}

}  // namespace Engine
