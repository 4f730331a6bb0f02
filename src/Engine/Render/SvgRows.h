#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

/// A stretch of an SVG file's own y coordinates, y down.
struct SvgRows {
  float top = 0, bottom = 0;

  bool Overlaps(float from, float to) const { return top <= to && from <= bottom; }
};

/// A piece of the inside of an `<svg>` element: a shape with the rows that it reaches, or anything else, which every
/// band of a picture keeps: definitions, a group's tags, a shape that cannot be bounded. Comments are left out.
struct SvgPiece {
  size_t start = 0, end = 0;
  std::optional<SvgRows> rows;
};

/// The value of an attribute in an element's tag; nothing without it.
std::optional<std::string_view> AttributeOf(std::string_view tag, std::string_view name);

/// The inside of an `<svg>` element cut into pieces, in order. Groups without a transform are cut into their children,
/// and anything else is kept whole.
std::vector<SvgPiece> PiecesOf(std::string_view inside);

/// How far past its shape the widest stroke that the file gives may reach, with the largest mitre limit that it gives.
float StrokeReach(std::string_view text);

/// The rows that a shape reaches, from its tag (`<path d="…"/>`, `<circle …/>` and the like), before any stroke: a
/// curve is taken to reach its control points, which bound it. Nothing for a tag that is not a shape, or one that
/// cannot be bounded so simply, such as a transform other than a translation.
std::optional<SvgRows> RowsOfShape(std::string_view tag);

}  // namespace Engine
