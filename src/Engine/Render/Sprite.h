#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Value.h"

namespace Engine {

class Bitmap;

/// The edges of a sprite that keep their size when it is stretched, in its own pixels.
struct Border {
  float left = 0, top = 0, right = 0, bottom = 0;

  bool operator==(const Border&) const = default;
};

/// A cheap handle to a picture, or to none. As a field, content gives the name of an SVG file in `art/`.
class Sprite {
 public:
  Sprite() = default;

  /// `Load("ships/Scout")`. Throws `DataError`.
  static Sprite Load(std::string_view name);
  static bool Exists(std::string_view name);
  /// From the bytes of a PNG or JPEG file; empty when they are not one, or when its header gives a side longer than
  /// `longestSide` or than `Bitmap::Decode` ever reads.
  static Sprite Decode(std::string_view bytes, int longestSide = std::numeric_limits<int>::max());
  static Sprite FromBitmap(Bitmap bitmap);
  /// A white spot that fades out towards its rim.
  static const Sprite& Glow();

  static Sprite FromValue(const Value& from);
  Value ToValue() const;

  explicit operator bool() const { return source_ != nullptr; }
  bool operator==(const Sprite&) const = default;

  /// Empty for one that came from no file.
  const std::string& Name() const;
  /// In its own pixels, which are the picture's units; zero for none.
  Vec2 Size() const;
  Vec2 WorldSize() const;
  /// From the SVG's `data-border="left top right bottom"`, or one number for all four.
  Border GetBorder() const;
  /// The point that sits on a renderer's object, in fractions from the bottom left. It is the middle, unless the SVG
  /// has `data-pivot="x y"` in its own coordinates.
  Vec2 Pivot() const;

  /// Tells sprites apart for as long as the process lives; 0 for none.
  int Id() const;
  /// With its outermost pixels repeated `margin` wide all round.
  Bitmap Rasterize(int width, int height, int margin = 0) const;

  /// A sprite to be drawn at a size.
  struct Sized {
    const Sprite* sprite = nullptr;
    int width = 0, height = 0;
  };
  /// Several at once, on several threads, each with its margin; nothing for one that cannot be drawn.
  static std::vector<std::optional<Bitmap>> RasterizeAll(std::span<const Sized> sprites, int margin = 0);

 private:
  struct Source;

  explicit Sprite(Source source);
  const Source& SourceOrBlank() const;

  std::shared_ptr<const Source> source_;
};

}  // namespace Engine
