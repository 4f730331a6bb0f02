/*
 * Draws a sprite or a plain colour over a rectangle, whole or in part. The area is found first,
 * shrunk if the aspect is to be kept; then a partial sweep becomes a fan of triangles, and
 * anything else one tiled, sliced or stretched piece. Both ways work in shares of the unit square,
 * with y upwards, and scale them to the area.
 */
#include "Engine/UI/Image.h"

#include "Engine/Render/DrawList.h"
#include "Engine/Scene/Describe.h"

namespace Engine {
namespace {

// A quarter from the right leaves x from 0.75 to 1. None and the sweeps give the whole.
Bounds FilledPart(Fill fill, float amount) {
  Bounds part = DrawList::kWhole;
  if (fill == Fill::Left) part.max.x = amount;
  if (fill == Fill::Right) part.min.x = 1 - amount;
  if (fill == Fill::Bottom) part.max.y = amount;
  if (fill == Fill::Top) part.min.y = 1 - amount;
  return part;
}

/// Where a ray from the middle of the unit square leaves it, that many turns counter-clockwise from the top.
Vec2 RimPoint(float turns) {
  const Vec2 ray = Rotated({0, 1}, turns * 360);
  // Dividing by the longer component pushes the point out to the edge: an eighth of a turn gives
  // the corner (0, 1).
  return 0.5f + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
}

}  // namespace

REGISTER_COMPONENT(Image);

void Image::Describe(Schema<Image>& schema) {
  schema.Field("sprite", &Image::sprite);
  schema.Extends<Graphic>();
  schema.Field("fill", &Image::fill);
  schema.Field("fillAmount", &Image::fillAmount);
  schema.Field("keepAspect", &Image::keepAspect);
  schema.Field("tiled", &Image::tiled);
  schema.Field("borderScale", &Image::borderScale);
  schema.Field("grey", &Image::grey);
  schema.Field("additive", &Image::additive);
  schema.Operation("SetFillAmount", &Image::SetFillAmount);
}

void Image::SetNativeSize() {
  if (sprite) Rect().SetSize(sprite.Size());
}

void Image::OnAssembled() {
  if (UnsizedAxes() == Axes::Both) SetNativeSize();
}

void Image::Draw(DrawList& list) {
  const Bounds area = Area();
  const float amount = fill == Fill::None ? 1 : Clamp01(fillAmount);
  if (color.a <= 0 || amount == 0 || area.Size().x <= 0 || area.Size().y <= 0 || !list.Shows(area)) return;

  if (grey) list.SetGrey(true);
  if (additive) list.SetBlend(Blend::Additive);
  if (amount < 1 && (fill == Fill::Clockwise || fill == Fill::CounterClockwise)) {
    DrawSweep(list, area, amount);
  } else {
    DrawPart(list, area, FilledPart(fill, amount));
  }
}

Bounds Image::Area() const {
  const Bounds whole = Rect().LocalBounds();
  if (!keepAspect || !sprite) return whole;
  // For a sprite of 50 by 50 in 200 by 100 the factors are 4 and 2; the smaller gives 100 by 100.
  const Vec2 room = whole.Size() / sprite.Size();
  const Vec2 half = sprite.Size() * std::min(room.x, room.y) * 0.5f;
  return {whole.Center() - half, whole.Center() + half};
}

void Image::DrawPart(DrawList& list, const Bounds& area, const Bounds& part) const {
  const Bounds shown{area.min + area.Size() * part.min, area.min + area.Size() * part.max};
  if (tiled && sprite) {
    // The repeats are counted from the part shown, so a growing fill adds tiles instead of
    // stretching them.
    list.Tile(sprite, shown, color, shown.Size() / sprite.Size());
  } else if (sprite.GetBorder() != Border()) {
    // The slices are laid out over the full area and then cut off, so that the borders keep their
    // shape while the fill changes.
    if (part != DrawList::kWhole) list.Clip(shown);
    list.Slice(sprite, area, color, borderScale);
  } else {
    list.Stretch(sprite, shown, color, part);
  }
}

// A fan of eighths, so that no triangle cuts a corner.
void Image::DrawSweep(DrawList& list, const Bounds& area, float amount) const {
  constexpr int kSlices = 8;
  const float way = fill == Fill::Clockwise ? -1 : 1;
  std::vector<Vertex> fan;
  // An amount of 0.3 gives three slices, the last from 0.25 to 0.3.
  for (int slice = 0; slice < amount * kSlices; ++slice) {
    const float from = static_cast<float>(slice) / kSlices;
    const float to = std::min(from + 1.0f / kSlices, amount);
    for (const Vec2 uv : {Vec2(0.5f), RimPoint(from * way), RimPoint(to * way)}) {
      fan.push_back({area.min + area.Size() * uv, uv, color});
    }
  }
  list.Triangles(sprite, area.Size(), fan);
}

}  // namespace Engine
