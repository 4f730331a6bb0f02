#pragma once

#include <optional>

#include "Engine/Render/Visual.h"

namespace Engine {

/// Shows a sprite in the world, with its pivot on the object.
class SpriteRenderer : public Visual {
 public:
  static void Describe(Schema<SpriteRenderer>& schema);

  void SetSprite(const Sprite& value) override { sprite = value; }
  Sprite GetSprite() const override { return sprite; }

  Bounds LocalBounds() const;
  /// The upright box around it.
  Bounds WorldBounds() const;

  Sprite sprite;
  /// In the object's units, in place of the sprite's own. A border keeps its width; without a sprite it is a plain box.
  std::optional<Vec2> size;
  bool flipX = false;
  bool flipY = false;
  bool additive = false;
  /// The sprite repeats `tiling` times, and scrolls left and down as the offset grows by fractions of it.
  Vec2 tiling{1};
  Vec2 textureOffset{0};

 protected:
  void Draw(DrawList& list) override;
};

}  // namespace Engine
