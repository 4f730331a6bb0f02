/*
 * Draws one sprite on a box placed about its pivot, the same box that the bounds report, as a
 * bordered slice or as repeating tiles.
 */
#include "Engine/Render/SpriteRenderer.h"

#include "Engine/Render/DrawList.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Describe.h"

namespace Engine {
namespace {

Affine Flipped(const SpriteRenderer& renderer) {
  // The flip is applied before the object's transform, so it mirrors about the pivot, whatever the
  // object's rotation.
  return renderer.Owner().ToWorld() * Affine{{renderer.flipX ? -1 : 1, 0}, {0, renderer.flipY ? -1 : 1}};
}

}  // namespace

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
  schema.Field("sprite", &SpriteRenderer::sprite);
  schema.Extends<Visual>();
  schema.Field("size", &SpriteRenderer::size);
  schema.Field("flipX", &SpriteRenderer::flipX);
  schema.Field("flipY", &SpriteRenderer::flipY);
  schema.Field("additive", &SpriteRenderer::additive);
  schema.Field("tiling", &SpriteRenderer::tiling);
  schema.Field("textureOffset", &SpriteRenderer::textureOffset);
}

Bounds SpriteRenderer::LocalBounds() const {
  const Vec2 extent = size.value_or(sprite.WorldSize());
  // A 2 x 1 box with its pivot at (0.5, 0) runs from (-1, 0) to (1, 1).
  return {-sprite.Pivot() * extent, (1.0f - sprite.Pivot()) * extent};
}

Bounds SpriteRenderer::WorldBounds() const { return BoundsAround(LocalBounds(), Flipped(*this)); }

void SpriteRenderer::Draw(DrawList& list) {
  if (flipX || flipY) list.SetTransform(Flipped(*this));
  list.SetBlend(additive ? Blend::Additive : Blend::Normal);
  // Only the untouched defaults take the sliced path. Its last argument turns border pixels into
  // units, so 16 pixels are 0.2 wide.
  if (tiling == Vec2(1) && textureOffset == Vec2(0)) {
    list.Slice(sprite, LocalBounds(), color, 1 / Screen::kPixelsPerUnit);
  } else {
    list.Tile(sprite, LocalBounds(), color, tiling, textureOffset);
  }
}

}  // namespace Engine
