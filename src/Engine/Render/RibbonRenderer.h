#pragma once

#include <span>

#include "Engine/Render/Ramp.h"
#include "Engine/Render/Visual.h"

namespace Engine {

/// The look that lines, trails and lasers share: a band whose width and colour change along its length.
class RibbonRenderer : public Visual {
 public:
  static void Describe(Schema<RibbonRenderer>& schema);

  void SetSprite(const Sprite& value) override { sprite = value; }

  /// Its left edge lies at the band's start. Without one the band is plain.
  Sprite sprite;
  Ramp<float> width{0.1f};
  Ramp<Color> colors{kWhite};
  bool additive = false;
  /// How often the sprite repeats along the band, and the fraction of it at which it starts.
  float tiling = 1;
  float textureOffset = 0;

 protected:
  /// The points are in the world. The width follows the object's scale.
  void DrawThrough(DrawList& list, std::span<const Vec2> path, float shareOfTiling = 1) const;
};

}  // namespace Engine
