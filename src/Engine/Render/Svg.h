#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Value.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/SvgRows.h"

namespace Engine {

/// An SVG file of the content. Everything here throws `DataError`.
class Svg {
 public:
  explicit Svg(const std::string& file);

  Vec2 Size() const { return size_; }
  /// In the file's own coordinates, y down.
  const Bounds& ViewBox() const { return viewBox_; }
  /// The numbers in an attribute of the `<svg>` element, which must be as many as one of `counts`; none without it.
  std::vector<float> Numbers(std::string_view attribute, std::initializer_list<size_t> counts) const;

  /// A file to be drawn at a size.
  struct Sized {
    const Svg* svg = nullptr;
    int width = 0, height = 0;
  };

  /// Fills exactly that many pixels, so that tiles meet without a seam, and repeats the outermost of them `margin` wide
  /// all round. A tall picture is drawn in bands of rows, on several threads.
  Bitmap Rasterize(int width, int height, int margin = 0) const;
  /// Several pictures at once, their bands shared out among the same threads; nothing for one that cannot be drawn.
  static std::vector<std::optional<Bitmap>> RasterizeAll(std::span<const Sized> pictures, int margin = 0);
  /// Logs an error for each thing in the file that the rasteriser would silently get wrong.
  void Check() const;

 private:
  std::optional<Bitmap> RasterizeRows(int width, int height, int top, int rows) const;
  std::string_view RootTag() const;
  DataError ErrorAt(size_t offset, const std::string& problem) const;

  std::string text_;
  std::string path_;
  size_t rootStart_ = 0, rootEnd_ = 0;
  /// Where `</svg>` starts; nowhere when the file is not cut into pieces.
  size_t closeStart_ = 0;
  std::vector<SvgPiece> pieces_;
  float strokeReach_ = 0;
  Vec2 size_{0};
  Bounds viewBox_;
};

}  // namespace Engine
