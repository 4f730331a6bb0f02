/*
 * Turns drawing calls in local units into textured triangles in frame pixels, gathered into
 * batches. Most calls first drop what is transparent or outside the clip, then ask the atlas for a
 * picture sharp enough for its size on screen, and build corners that are still in local units.
 * `AddCorners` applies the current transform, tint, grey and blend, and opens a batch when the
 * texture or clip changes. It has to run before `AddIndex`, which adds to the last batch.
 */
#include "Engine/Render/DrawList.h"

#include "Engine/Render/Atlas.h"
#include "Engine/Render/Font.h"

namespace Engine {
namespace {

constexpr int kLargestGlyph = 400;
constexpr float kMostTiles = 256;

// The scale to rasterise at for something drawn at `scale`. There are two steps to a doubling, leaning to the sharper
// one, so that a thing which grows or shrinks is rasterised a few times only.
float RasterScale(Vec2 scale) {
  // With the lean, a step is taken up from 0.3 of the way: a scale of 1.1 gives 2 * log2 = 0.28
  // and stays at 1, while 1.12 gives 0.33 and goes up to 1.41. The steps run from 1/32 to 16.
  constexpr float kLean = 0.2f, kLowestStep = -10, kHighestStep = 8;
  // Something stretched one way would shimmer the other way if it were rasterised for its length.
  const float wanted = std::min(std::max(scale.x, scale.y), 2 * std::min(scale.x, scale.y));
  // Written as a negation so that a NaN ends here too, along with zero.
  if (!(wanted > 0)) return std::exp2(kLowestStep / 2);
  return std::exp2(std::clamp(std::round(2 * std::log2(wanted) + kLean), kLowestStep, kHighestStep) / 2);
}

std::array<Vec2, 4> CornersOf(const Bounds& box) {
  return {box.min, Vec2(box.max.x, box.min.y), box.max, Vec2(box.min.x, box.max.y)};
}

PixelRect Rounded(const Bounds& box) {
  const int x = RoundToInt(box.min.x), y = RoundToInt(box.min.y);
  return {x, y, RoundToInt(box.max.x) - x, RoundToInt(box.max.y) - y};
}

// The look of a ribbon without a sprite: white, with clear first and last rows, so that filtering
// fades it out towards both sides. It is made once, at the first use.
const Sprite& SoftBand() {
  static const Sprite band = [] {
    constexpr int kRows = 8;
    Bitmap bitmap(1, kRows, Pixel::From(kWhite));
    bitmap.At(0, 0) = bitmap.At(0, kRows - 1) = {};
    return Sprite::FromBitmap(std::move(bitmap));
  }();
  return band;
}

/// A cut across a ribbon.
struct Rung {
  // `toLeft` reaches from the middle to the left edge, so it is half the width of the cut.
  Vec2 middle, toLeft;
  Color color;
  float along;

  Rung Towards(const Rung& other, float t) const {
    return {Lerp(middle, other.middle, t), Lerp(toLeft, other.toLeft, t), Lerp(color, other.color, t),
            Lerp(along, other.along, t)};
  }
  // Taking `repeat` off brings `along` into the 0 to 1 of a single copy of the sprite.
  Vertex Left(float repeat) const { return {middle + toLeft, {along - repeat, 1}, color}; }
  Vertex Right(float repeat) const { return {middle - toLeft, {along - repeat, 0}, color}; }
};

// At either end the point stands in for its missing neighbour, so the step on that side is zero.
// At a right angle both dot products are 0.71, which makes the cut 1.41 times as wide; the floor
// of 0.6 stops that at 1.67 times.
Rung RungAt(std::span<const RibbonPoint> points, size_t index) {
  const RibbonPoint& point = points[index];
  const Vec2 arriving = Normalized(point.position - points[index == 0 ? 0 : index - 1].position);
  const Vec2 leaving = Normalized(points[std::min(index + 1, points.size() - 1)].position - point.position);
  const Vec2 heading = Normalized(arriving + leaving);
  // A corner is cut on the slant, so it needs more width, though never a spike.
  const float slant = std::max({glm::dot(heading, arriving), glm::dot(heading, leaving), 0.6f});
  return {point.position, Vec2(-heading.y, heading.x) * (point.width / 2 / slant), point.color, point.along};
}

}  // namespace

// The picture's y runs up from the bottom and the frame's runs down from the top, hence the
// negative scale and the origin at the frame's height.
DrawList::DrawList(Frame& frame, Atlas& atlas)
    : frame_(frame),
      atlas_(atlas),
      pictureToPixels_{{frame.width / Screen::kSize.x, 0}, {0, -frame.height / Screen::kSize.y}, {0, frame.height}} {
  state_.clip = {{0, 0}, {frame.width, frame.height}};
  SetView({});
}

// `toPixels` is the view and the transform combined, so both setters work it out again; the
// transform set earlier stays in force.
void DrawList::SetView(const Affine& worldToPicture) {
  state_.view = pictureToPixels_ * worldToPicture;
  state_.toPixels = state_.view * state_.transform;
}

void DrawList::SetTransform(const Affine& localToWorld) {
  state_.transform = localToWorld;
  state_.toPixels = state_.view * localToWorld;
}

// Can only narrow the clip. An area wholly outside collapses onto its edge: 120 to 150 within 0 to
// 100 becomes 100 to 100, and `Shows` then refuses everything. A turned area clips to the upright
// box around it.
void DrawList::Clip(const Bounds& area) {
  const Bounds box = PixelBounds(area);
  Bounds& clip = state_.clip;
  clip = {glm::clamp(box.min, clip.min, clip.max), glm::clamp(box.max, clip.min, clip.max)};
}

bool DrawList::Shows(const Bounds& area) const {
  const Bounds box = PixelBounds(area);
  const Vec2 shown = glm::min(box.max, state_.clip.max) - glm::max(box.min, state_.clip.min);
  return shown.x > 0 && shown.y > 0;
}

void DrawList::Fill(const Bounds& area, Color color) { Stretch({}, area, color); }

// Dividing by the part's size gives the size that the whole sprite would have: a quarter of its
// width drawn 2 units wide needs the sprite at 8 units.
void DrawList::Stretch(const Sprite& sprite, const Bounds& area, Color color, const Bounds& part) {
  if (color.a > 0 && Shows(area)) AddBox(RegionOf(sprite, area.Size() / part.Size()), area, color, part);
}

void DrawList::Slice(const Sprite& sprite, const Bounds& area, Color color, float borderScale) {
  const Border border = sprite.GetBorder();
  if (border == Border()) return Stretch(sprite, area, color);
  if (color.a <= 0 || !Shows(area)) return;

  // `low` and `high` are the border widths in the sprite's own units. Each axis shrinks
  // separately: borders of 3 and 3 in an area 4 wide are scaled by 2/3 to 2 and 2. The floor of 1
  // keeps an axis without borders from dividing by zero.
  const Vec2 low(border.left, border.bottom), high(border.right, border.top);
  // In an area too small for them, the borders shrink until they meet.
  const Vec2 scale = glm::min(Vec2(borderScale), glm::abs(area.Size()) / glm::max(low + high, Vec2(1)));
  const Vec2 cuts[] = {area.min, area.min + low * scale, area.max - high * scale, area.max};
  const Vec2 uvs[] = {Vec2(0), low / sprite.Size(), 1.0f - high / sprite.Size(), Vec2(1)};
  // Sized by the border's scale and not by the area, so a large panel does not ask for a larger
  // picture.
  const AtlasRegion region = RegionOf(sprite, sprite.Size() * borderScale);
  // What is stretched keeps a texel away from the border, which the filter would otherwise smear into it.
  const Vec2 inset = glm::min(region.TexelSize(), (uvs[2] - uvs[1]) / 2.0f);
  // `sign` is 0 on a side without a border, so there the middle runs right up to the sprite's
  // edge.
  const Vec2 innerLow = uvs[1] + inset * glm::sign(low), innerHigh = uvs[2] - inset * glm::sign(high);
  const Bounds areas[] = {{cuts[0], cuts[1]}, {cuts[1], cuts[2]}, {cuts[2], cuts[3]}};
  const Bounds parts[] = {{uvs[0], uvs[1]}, {innerLow, innerHigh}, {uvs[2], uvs[3]}};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const auto cell = [&](const Bounds* of) {
        return Bounds{{of[x].min.x, of[y].min.y}, {of[x].max.x, of[y].max.y}};
      };
      // Cells of a missing border have no width or height, and `AddBox` leaves them out.
      AddBox(region, cell(areas), color, cell(parts));
    }
  }
}

// Counts in tiles, starting at the offset's fraction. With 2 repeats and an offset of 0.25 the
// range is 0.25 to 2.25, so three tiles show 0.75, 1 and 0.25 of the sprite. Capping the repeats
// makes the tiles larger, and they still fill the area.
void DrawList::Tile(const Sprite& sprite, const Bounds& area, Color color, Vec2 repeats, Vec2 offset) {
  if (color.a <= 0 || !(repeats.x > 0 && repeats.y > 0) || !Shows(area)) return;
  repeats = glm::min(repeats, kMostTiles);
  const Vec2 tileSize = area.Size() / repeats;
  const AtlasRegion region = RegionOf(sprite, tileSize);
  const Vec2 start = glm::fract(offset), end = start + repeats;
  for (int y = 0; y < end.y; ++y) {
    for (int x = 0; x < end.x; ++x) {
      const Vec2 tile(x, y);
      const Vec2 from = glm::max(tile, start), to = glm::min(tile + 1.0f, end);
      AddBox(region, {area.min + (from - start) * tileSize, area.min + (to - start) * tileSize}, color,
             {from - tile, to - tile});
    }
  }
}

void DrawList::Quad(const Sprite& sprite, Vec2 spriteSize, const std::array<Vertex, 4>& corners) {
  AddQuad(RegionOf(sprite, spriteSize), corners);
}

void DrawList::Triangles(const Sprite& sprite, Vec2 spriteSize, std::span<const Vertex> vertices) {
  AddTriangles(RegionOf(sprite, spriteSize), vertices);
}

void DrawList::Ribbon(const Sprite& sprite, std::span<const RibbonPoint> points) {
  if (points.size() < 2) return;
  const Sprite& look = sprite ? sprite : SoftBand();
  const float width = std::ranges::max(points, {}, &RibbonPoint::width).width;
  // Sized for the widest point, with the sprite's height lying across the ribbon.
  const AtlasRegion region = RegionOf(look, look.Size() * (width / look.Size().y));
  for (size_t index = 0; index + 1 < points.size(); ++index) {
    const Rung from = RungAt(points, index), to = RungAt(points, index + 1);
    // An atlas cannot wrap, so a stretch is cut wherever the sprite starts again.
    const float first = std::floor(std::min(from.along, to.along));
    // From 0.5 to 2.25 there are three pieces: 0.5 to 1, 1 to 2 and 2 to 2.25. At least one is
    // drawn, even when both ends have the same whole `along`.
    const float count = std::clamp(std::ceil(std::max(from.along, to.along)) - first, 1.0f, kMostTiles);
    const float length = to.along - from.along;
    for (int step = 0; step < count; ++step) {
      const float repeat = first + step;
      const Rung a = length == 0 ? from : from.Towards(to, Clamp01((repeat - from.along) / length));
      const Rung b = length == 0 ? to : from.Towards(to, Clamp01((repeat + 1 - from.along) / length));
      AddQuad(region, {a.Right(repeat), b.Right(repeat), b.Left(repeat), a.Left(repeat)});
    }
  }
}

void DrawList::Glyph(const Font& font, char32_t character, Vec2 pen, float size, Color color, float spread,
                     float slant) {
  // The box is a generous guess around the pen, since the glyph's own box is known only once the
  // atlas has been asked.
  if (color.a <= 0 || size <= 0 || !Shows({pen - size, pen + 2 * size})) return;

  const float restingScale = pictureToPixels_.x.x;
  const float wantedSize = size * restingScale * RasterScale(PixelsPerUnit() / restingScale);
  const int pixelSize = std::clamp(RoundToInt(wantedSize), 1, kLargestGlyph);
  // Taken from the size after rounding and clamping, so a glyph held at the largest raster size is
  // still drawn as large as asked.
  const float unitsPerPixel = size / pixelSize;
  // The spread goes in quarters of a pixel, so that close values share a glyph: 0.6 becomes 0.5.
  const AtlasGlyph& glyph = atlas_.Get(font, character, pixelSize, std::round(4 * spread / unitsPerPixel) / 4);
  if (glyph.region.texture == nullptr) return;

  // Upright text is crisper with its baseline on a pixel's edge.
  if (const Affine& toPixels = state_.toPixels; toPixels.x.y == 0 && toPixels.y.y != 0) {
    const float baseline = toPixels.Point(pen).y;
    // The shift is found in pixels and turned back into local units: a baseline at 100.3 with a y
    // scale of -2 moves the pen up by 0.15, which lands on 100.
    pen.y += (std::round(baseline) - baseline) / toPixels.y.y;
  }
  const Affine place{{unitsPerPixel, 0}, {slant * unitsPerPixel, unitsPerPixel}, pen};
  const std::array<Vec2, 4> box = CornersOf(glyph.box), uvs = CornersOf(kWhole);
  std::array<Vertex, 4> corners;
  for (size_t i = 0; i < corners.size(); ++i) corners[i] = {place.Point(box[i]), uvs[i], color};
  AddQuad(glyph.region, corners);
}

void DrawList::Text(const Font& font, std::string_view text, Vec2 pen, float size, Color color, float spread) {
  char32_t previous = 0;
  for (const char32_t character : DecodeUtf8(text)) {
    pen.x += font.Kerning(std::exchange(previous, character), character, size);
    Glyph(font, character, pen, size, color, spread);
    pen.x += font.Advance(character, size);
  }
}

// Adds a batch without a texture, and does so only while the frame has none, so a second warp in
// the same frame is ignored.
void DrawList::Warp(std::span<const Vertex> vertices) {
  if (std::ranges::all_of(frame_.batches, &Frame::Batch::texture)) AddTriangles({nullptr, {0, 1}, {1, -1}}, vertices);
}

Vec2 DrawList::PixelsPerUnit() const { return {glm::length(state_.toPixels.x), glm::length(state_.toPixels.y)}; }

Bounds DrawList::PixelBounds(const Bounds& area) const { return BoundsAround(area, state_.toPixels); }

// One scale serves both axes, which keeps the sprite's proportions: 100 by 50 pixels at rest,
// drawn at 200 by 60, is rasterised at 200 by 100. What exceeds the atlas's longest side shrinks
// as a whole, and a thin sprite keeps at least one pixel.
AtlasRegion DrawList::RegionOf(const Sprite& sprite, Vec2 spriteSize) {
  if (!sprite) return atlas_.White();
  const Vec2 restingSize = sprite.Size() * pictureToPixels_.x.x;
  Vec2 size = restingSize * RasterScale(glm::abs(spriteSize) * PixelsPerUnit() / restingSize);
  size *= std::min(1.0f, Atlas::kLongestSide / std::max(size.x, size.y));
  return atlas_.Get(sprite, std::max(1, RoundToInt(size.x)), std::max(1, RoundToInt(size.y)), state_.grey);
}

void DrawList::AddBox(const AtlasRegion& region, const Bounds& area, Color color, const Bounds& part) {
  if (area.min.x == area.max.x || area.min.y == area.max.y) return;
  const std::array<Vec2, 4> at = CornersOf(area), uv = CornersOf(part);
  AddQuad(region, {{{at[0], uv[0], color}, {at[1], uv[1], color}, {at[2], uv[2], color}, {at[3], uv[3], color}}});
}

// The corners must go round the edge in order, because the two triangles share the diagonal from
// the first to the third.
void DrawList::AddQuad(const AtlasRegion& region, const std::array<Vertex, 4>& corners) {
  const int first = AddCorners(region, corners);
  for (const int corner : {0, 1, 2, 0, 2, 3}) AddIndex(first + corner);
}

void DrawList::AddTriangles(const AtlasRegion& region, std::span<const Vertex> vertices) {
  const int first = AddCorners(region, vertices);
  // Leftover vertices that make no whole triangle get no index: of 7, the first 6 are used.
  for (int corner = 0; corner < std::ssize(vertices) / 3 * 3; ++corner) AddIndex(first + corner);
}

// Returns an index that counts from the batch's own first corner, not the frame's: after two quads
// in a batch it gives 8. Only the last batch is ever joined, which keeps the drawing order.
int DrawList::AddCorners(const AtlasRegion& region, std::span<const Vertex> vertices) {
  std::vector<Frame::Batch>& batches = frame_.batches;
  const PixelRect clip = Rounded(state_.clip);
  if (batches.empty() || batches.back().texture != region.texture || batches.back().clip != clip)
    batches.push_back(
        {region.texture, clip, static_cast<int>(frame_.corners.size()), static_cast<int>(frame_.indices.size())});

  const int first = batches.back().cornerCount;
  batches.back().cornerCount += static_cast<int>(vertices.size());
  for (const Vertex& vertex : vertices) {
    Pixel color = Pixel::From(vertex.color * state_.tint);
    if (state_.grey) color = color.Greyed();
    // Comes after `Pixel::From`, which multiplies the channels by alpha; clearing alpha before
    // that would leave black.
    if (state_.blend == Blend::Additive) color.a = 0;
    frame_.corners.push_back({state_.toPixels.Point(vertex.position), region.At(vertex.uv), color});
  }
  return first;
}

void DrawList::AddIndex(int index) {
  frame_.indices.push_back(index);
  ++frame_.batches.back().indexCount;
}

}  // namespace Engine
