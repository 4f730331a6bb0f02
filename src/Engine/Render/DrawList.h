#pragma once

#include <array>
#include <span>
#include <string_view>

#include "Engine/Core/Math.h"
#include "Engine/Render/Sprite.h"

namespace Engine {

class Atlas;
class Font;
struct AtlasRegion;
struct Frame;

enum class Blend { Normal, Additive };

/// The upright box around an area that has been transformed.
inline Bounds BoundsAround(const Bounds& area, const Affine& transform) {
  const Vec2 middle = transform.Point(area.Center()), half = area.Size() / 2.0f;
  const Vec2 reach = glm::abs(transform.x * half.x) + glm::abs(transform.y * half.y);
  return {middle - reach, middle + reach};
}

/// A corner of a shape. `uv` runs over the sprite from (0, 0) at its bottom left to (1, 1).
struct Vertex {
  Vec2 position{0};
  Vec2 uv{0};
  Color color;
};

/// A point along a ribbon. `along` is the sprite's u there; the sprite repeats beyond 0 to 1.
struct RibbonPoint {
  Vec2 position{0};
  float width = 0;
  Color color;
  float along = 0;
};

/// What drawables draw into. It turns shapes into batches of triangles, and has each sprite and glyph rasterised for
/// the size at which it ends up in the window.
///
/// Shapes are given in local coordinates, y up. The transform takes them to the world, and the view from there to the
/// picture. Wherever a sprite is empty, the shape is filled with its plain colour.
class DrawList {
  struct State {
    Affine transform;
    Affine view, toPixels;  // to pixels from the world, and from local coordinates
    Bounds clip;            // in pixels
    Color tint;
    Blend blend = Blend::Normal;
    bool grey = false;
  };

 public:
  static constexpr Bounds kWhole{{0, 0}, {1, 1}};

  /// Puts view, transform, clip, tint, blend and grey back as they were when it goes out of scope.
  class Scope {
   public:
    explicit Scope(DrawList& list) : list_(list), saved_(list.state_) {}
    Scope(const Scope&) = delete;
    ~Scope() { list_.state_ = saved_; }

   private:
    DrawList& list_;
    State saved_;
  };

  DrawList(Frame& frame, Atlas& atlas);

  // ---- State

  void SetView(const Affine& worldToPicture);
  void SetTransform(const Affine& localToWorld);
  void SetBlend(Blend blend) { state_.blend = blend; }
  void SetGrey(bool grey) { state_.grey = grey; }
  /// Multiplies every later colour, on top of the tints so far.
  void Tint(Color color) { state_.tint = state_.tint * color; }
  /// Narrows the clip to the upright box around a local area.
  void Clip(const Bounds& area);
  /// Whether any of a local area lies inside the clip.
  bool Shows(const Bounds& area) const;

  // ---- Shapes

  void Fill(const Bounds& area, Color color);
  /// Stretches `part` of the sprite over the area.
  void Stretch(const Sprite& sprite, const Bounds& area, Color color, const Bounds& part = kWhole);
  /// Stretches all but the sprite's border, a pixel of which is `borderScale` local units.
  void Slice(const Sprite& sprite, const Bounds& area, Color color, float borderScale = 1);
  /// Repeats the sprite `repeats` times over the area. `offset` is the uv at the bottom left corner.
  void Tile(const Sprite& sprite, const Bounds& area, Color color, Vec2 repeats, Vec2 offset = {0, 0});
  /// The corners go round the quad. `spriteSize` is how large the whole sprite would be, in local units.
  void Quad(const Sprite& sprite, Vec2 spriteSize, const std::array<Vertex, 4>& corners);
  /// Three vertices a triangle.
  void Triangles(const Sprite& sprite, Vec2 spriteSize, std::span<const Vertex> vertices);
  /// A band through the points, with the sprite's width along it. Without a sprite its edges are softened.
  void Ribbon(const Sprite& sprite, std::span<const RibbonPoint> points);

  /// One character, with the pen on its baseline. An outline is the same character with a `spread`, in local units:
  /// draw those of the whole text first, and the plain ones over them. `slant` leans it, 0.2 for italics.
  void Glyph(const Font& font, char32_t character, Vec2 pen, float size, Color color, float spread = 0,
             float slant = 0);
  /// One line of UTF-8.
  void Text(const Font& font, std::string_view text, Vec2 pen, float size, Color color, float spread = 0);

  /// Replaces all that was drawn so far by triangles cut from it; `uv` runs over the picture. Once a frame at most.
  void Warp(std::span<const Vertex> vertices);

 private:
  /// How many pixels a local unit covers along each axis.
  Vec2 PixelsPerUnit() const;
  Bounds PixelBounds(const Bounds& area) const;
  AtlasRegion RegionOf(const Sprite& sprite, Vec2 spriteSize);
  void AddBox(const AtlasRegion& region, const Bounds& area, Color color, const Bounds& part);
  void AddQuad(const AtlasRegion& region, const std::array<Vertex, 4>& corners);
  void AddTriangles(const AtlasRegion& region, std::span<const Vertex> vertices);
  /// Starts a batch if need be, and returns the index of the first corner.
  int AddCorners(const AtlasRegion& region, std::span<const Vertex> vertices);
  void AddIndex(int index);

  Frame& frame_;
  Atlas& atlas_;
  Affine pictureToPixels_;
  State state_;
};

}  // namespace Engine
