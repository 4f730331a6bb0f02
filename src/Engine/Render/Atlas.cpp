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
constexpr size_t kBudgetPixels = size_t{5} * kPageSide * kPageSide;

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

}  // namespace

const AtlasRegion& Atlas::Get(const Sprite& sprite, int width, int height, bool grey) {
  const uint64_t key = static_cast<uint64_t>(sprite.Id()) << 32 | width << 16 | height << 1 | grey;
  if (const auto known = sprites_.find(key); known != sprites_.end()) return known->second;
  Bitmap bitmap = sprite.Rasterize(width, height);
  if (grey) bitmap.MakeGrey();
  ++rasterizedSprites_;
  return sprites_[key] = Add(bitmap);
}

const AtlasGlyph& Atlas::Get(const Font& font, char32_t character, int pixelSize, float spread) {
  const auto [entry, isNew] = glyphs_.try_emplace({&font, character, pixelSize, spread});
  if (!isNew) return entry->second;
  ++rasterizedGlyphs_;
  const auto [bitmap, left, top] = font.Rasterize(character, pixelSize, spread);
  if (bitmap.Width() > 0) entry->second = {Add(bitmap), {{left, top - bitmap.Height()}, {left + bitmap.Width(), top}}};
  return entry->second;
}

AtlasRegion Atlas::White() {
  // Each page has its own, so that a plain shape seldom breaks a batch.
  if (white_.texture == nullptr || white_.texture != page_) {
    const AtlasRegion region = Add(Bitmap(1, 1, Pixel::From(kWhite)));
    white_ = {region.texture, region.At(Vec2(0.5f))};
  }
  return white_;
}

void Atlas::Clear() {
  textures_.clear();
  page_ = nullptr;
  white_ = {};
  sprites_.clear();
  glyphs_.clear();
  ++generation_;
}

bool Atlas::IsOverBudget() const {
  size_t pixels = 0;
  for (const Texture& texture : textures_) pixels += texture.bitmap.Width() * texture.bitmap.Height();
  return pixels > kBudgetPixels;
}

AtlasRegion Atlas::Add(const Bitmap& bitmap) {
  Bitmap padded = Padded(bitmap);
  PixelRect place{0, 0, padded.Width(), padded.Height()};
  Texture* texture = nullptr;
  if (place.width * place.height > kLargestOnPage || place.height > kTallestOnPage) {
    texture = &textures_.emplace_back(Texture{std::move(padded)});
  } else {
    place = ReserveOnPage(place.width, place.height);
    texture = page_;
    texture->bitmap.Paste(padded, place.x, place.y);
  }
  texture->changes.push_back(place);
  const Vec2 textureSize(texture->bitmap.Width(), texture->bitmap.Height());
  return {texture, Vec2(place.x + 1, place.y + 1 + bitmap.Height()) / textureSize,
          Vec2(bitmap.Width(), -bitmap.Height()) / textureSize};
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
      page_ = &textures_.emplace_back(Texture{Bitmap(kPageSide, kPageSide)});
      shelves_.clear();
      y = 0;
    }
    shelf = shelves_.insert(shelves_.end(), {y, shelfHeight});
  }
  return {std::exchange(shelf->used, shelf->used + width), shelf->y, width, height};
}

}  // namespace Engine
