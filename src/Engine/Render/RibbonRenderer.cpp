/*
 * Turns a path of world points into one band for the draw list, with its width, colour and place
 * in the texture taken from the share of the whole length covered so far.
 */
#include "Engine/Render/RibbonRenderer.h"

#include "Engine/Render/DrawList.h"
#include "Engine/Scene/Describe.h"

namespace Engine {
namespace {

// A long straight stretch is cut up, so that the stops of the ramps show along it.
constexpr float kCutsPerRibbon = 8;

}  // namespace

REGISTER_COMPONENT(RibbonRenderer);

void RibbonRenderer::Describe(Schema<RibbonRenderer>& schema) {
  schema.Field("sprite", &RibbonRenderer::sprite);
  schema.Extends<Visual>();
  schema.Field("width", &RibbonRenderer::width);
  schema.Field("colors", &RibbonRenderer::colors);
  schema.Field("additive", &RibbonRenderer::additive);
  schema.Field("tiling", &RibbonRenderer::tiling);
  schema.Field("textureOffset", &RibbonRenderer::textureOffset);
}

void RibbonRenderer::DrawThrough(DrawList& list, std::span<const Vec2> path, float shareOfTiling) const {
  float length = 0;
  for (size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
  // An empty path or a single point also ends here, which keeps `path.front()` and the division by
  // `length` below valid.
  if (length == 0 || !std::isfinite(length)) return;

  const float scale = glm::length(Owner().ToWorld().x);
  const auto pointAt = [&](Vec2 position, float t) {
    return RibbonPoint{position, width.At(t) * scale, color * colors.At(t), textureOffset + tiling * shareOfTiling * t};
  };
  std::vector<RibbonPoint> points{pointAt(path.front(), 0)};
  float covered = 0;
  for (size_t i = 1; i < path.size(); ++i) {
    const float share = glm::distance(path[i - 1], path[i]) / length;
    // A stretch of 0.3 of the length gets ceil(2.4) = 3 cuts, and one between two equal points
    // gets none, so it adds no point.
    const int cuts = static_cast<int>(std::ceil(share * kCutsPerRibbon));
    for (int cut = 1; cut <= cuts; ++cut) {
      const float t = static_cast<float>(cut) / cuts;
      points.push_back(pointAt(Lerp(path[i - 1], path[i], t), covered + share * t));
    }
    covered += share;
  }
  // The points are already in the world, so the object's transform must not move them again.
  list.SetTransform({});
  list.SetBlend(additive ? Blend::Additive : Blend::Normal);
  list.Ribbon(sprite, points);
}

}  // namespace Engine
