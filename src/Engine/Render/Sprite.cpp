/*
 * Gives out sprites as handles to a shared source that does not change once made, either an SVG
 * file or a bitmap. Files go through `Load`, which keeps each under its name, while decoded and
 * generated pictures go through `FromBitmap` and have no name. The getters read through
 * `SourceOrBlank`, so that an empty handle answers too. Drawing at a size happens in `Rasterize`,
 * or in `RasterizeAll` for many at once.
 */
#include "Engine/Render/Sprite.h"

#include <map>
#include <optional>

#include <fmt/format.h>

#include "Engine/Core/Content.h"
#include "Engine/Core/ContentCheck.h"
#include "Engine/Render/Svg.h"

namespace Engine {
namespace {

std::string FileOf(std::string_view name) { return fmt::format("art/{}.svg", name); }

// Built on first use, so it is ready even for a caller that runs during static initialisation.
// `std::less<>` allows a lookup by `string_view` without making a string.
std::map<std::string, Sprite, std::less<>>& Loaded() {
  static std::map<std::string, Sprite, std::less<>> sprites;
  return sprites;
}

Border BorderOf(const Svg& svg) {
  const std::vector<float> sides = svg.Numbers("data-border", {1, 4});
  if (sides.empty()) return {};
  if (sides.size() == 1) return {sides[0], sides[0], sides[0], sides[0]};
  return {sides[0], sides[1], sides[2], sides[3]};
}

Vec2 PivotOf(const Svg& svg) {
  const std::vector<float> point = svg.Numbers("data-pivot", {2});
  if (point.empty()) return Vec2(0.5f);
  // The file's coordinates need not start at 0 and run downwards. In a view box of `0 0 100 200`,
  // a pivot of `50 150` gives (0.5, 0.75), which is turned over to (0.5, 0.25).
  const Vec2 fraction = (Vec2(point[0], point[1]) - svg.ViewBox().min) / svg.ViewBox().Size();
  return {fraction.x, 1 - fraction.y};
}

Bitmap GlowBitmap() {
  constexpr int kSide = 128;
  Bitmap bitmap(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Measured from the pixel's centre: close to 1 in the middle, 0 at the rim and negative in
      // the corners, which `smoothstep` clamps to 0.
      const float nearness = 1 - glm::length((Vec2(x, y) + 0.5f) / (kSide / 2.0f) - 1.0f);
      bitmap.At(x, y) = Pixel::From(kWhite.WithAlpha(std::pow(glm::smoothstep(0.0f, 1.0f, nearness), 1.4f)));
    }
  }
  return bitmap;
}

// `Check` only logs what it finds in the text. Loading and drawing also bring out a bad border or
// pivot and a file that cannot be drawn, for which a tiny picture is enough.
const ContentCheck check([] {
  for (const std::string& name : Content::List("art", ".svg")) {
    ContentCheck::Try([&] {
      constexpr int kTrialSide = 8;
      Svg(FileOf(name)).Check();
      Sprite::Load(name).Rasterize(kTrialSide, kTrialSide);
    });
  }
});

}  // namespace

// A source from a file has `svg` and no bitmap; one from pixels has `bitmap` and no `svg`.
struct Sprite::Source {
  std::string name;
  Vec2 size{0};
  Border border;
  Vec2 pivot{0.5f};
  std::optional<Svg> svg;
  Bitmap bitmap;
  int id = 0;
};

Sprite::Sprite(Source source) {
  static int lastId = 0;
  // Counting from 1 leaves 0 to the blank source.
  source.id = ++lastId;
  source_ = std::make_shared<const Source>(std::move(source));
}

// Loading a name again returns the same source, and so an equal sprite with the same id. A file
// that throws is not remembered, so the next call reads it again.
Sprite Sprite::Load(std::string_view name) {
  if (const auto known = Loaded().find(name); known != Loaded().end()) return known->second;
  const Svg svg(FileOf(name));
  const Sprite sprite(Source{std::string(name), svg.Size(), BorderOf(svg), PivotOf(svg), svg});
  return Loaded().emplace(name, sprite).first->second;
}

bool Sprite::Exists(std::string_view name) { return Loaded().contains(name) || Content::Exists(FileOf(name)); }

Sprite Sprite::Decode(std::string_view bytes, int longestSide) {
  std::optional<Bitmap> bitmap = Bitmap::Decode(bytes, longestSide);
  return bitmap ? FromBitmap(std::move(*bitmap)) : Sprite();
}

Sprite Sprite::FromBitmap(Bitmap bitmap) {
  const Vec2 size(bitmap.Width(), bitmap.Height());
  // A picture without pixels becomes the empty sprite. `size` is taken first because the bitmap is
  // moved away here.
  return size.x * size.y == 0 ? Sprite() : Sprite(Source{.size = size, .bitmap = std::move(bitmap)});
}

const Sprite& Sprite::Glow() {
  static const Sprite glow = FromBitmap(GlowBitmap());
  return glow;
}

Sprite Sprite::FromValue(const Value& from) {
  const std::string name = from.IsNull() ? "" : from.AsText();
  if (name.empty()) return {};
  // Asked before `Load`, so that the error is raised on the value that names the sprite.
  if (!Exists(name)) from.Fail(fmt::format("there is no sprite '{}' ({})", name, FileOf(name)));
  return Load(name);
}

// A sprite without a name is written as null, just like an empty one, and so does not come back
// when read.
Value Sprite::ToValue() const { return Name().empty() ? Value() : Value(Name()); }

const std::string& Sprite::Name() const { return SourceOrBlank().name; }
Vec2 Sprite::Size() const { return SourceOrBlank().size; }
Vec2 Sprite::WorldSize() const { return Size() / Screen::kPixelsPerUnit; }
Border Sprite::GetBorder() const { return SourceOrBlank().border; }
Vec2 Sprite::Pivot() const { return SourceOrBlank().pivot; }
int Sprite::Id() const { return SourceOrBlank().id; }

Bitmap Sprite::Rasterize(int width, int height, int margin) const {
  const Source& source = SourceOrBlank();
  if (source.svg) return source.svg->Rasterize(width, height, margin);
  // Enlarging pixels gains nothing over what the filter does when drawing them.
  Bitmap resized =
      source.bitmap.Resized(std::min(width, source.bitmap.Width()), std::min(height, source.bitmap.Height()));
  return margin > 0 ? resized.WithMargin(margin) : resized;
}

// Files are gathered for the threads and bitmaps are resized here at once. For a file, a bitmap
// and a file, `fileSprites` is {0, 2}, which leads the results back to the places of their
// sprites. The pointers into the sources hold only while the caller's sprites live.
std::vector<std::optional<Bitmap>> Sprite::RasterizeAll(std::span<const Sized> sprites, int margin) {
  std::vector<std::optional<Bitmap>> drawn(sprites.size());
  std::vector<Svg::Sized> files;
  std::vector<size_t> fileSprites;
  for (size_t i = 0; i < sprites.size(); ++i) {
    const auto& [sprite, width, height] = sprites[i];
    if (const Source& source = sprite->SourceOrBlank(); source.svg) {
      files.push_back({&*source.svg, width, height});
      fileSprites.push_back(i);
    } else {
      drawn[i] = sprite->Rasterize(width, height, margin);
    }
  }
  std::vector<std::optional<Bitmap>> drawnFiles = Svg::RasterizeAll(files, margin);
  for (size_t i = 0; i < files.size(); ++i) drawn[fileSprites[i]] = std::move(drawnFiles[i]);
  return drawn;
}

const Sprite::Source& Sprite::SourceOrBlank() const {
  static const Source blank;
  return source_ ? *source_ : blank;
}

}  // namespace Engine
