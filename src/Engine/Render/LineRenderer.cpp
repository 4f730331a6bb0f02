/*
 * Passes its points to DrawThrough in world coordinates. Local ones are transformed in a copy, so
 * the stored points stay local and follow the object.
 */
#include "Engine/Render/LineRenderer.h"

#include "Engine/Scene/Describe.h"

namespace Engine {

REGISTER_COMPONENT(LineRenderer);

void LineRenderer::Describe(Schema<LineRenderer>& schema) {
  schema.Field("points", &LineRenderer::points);
  schema.Extends<RibbonRenderer>();
  schema.Field("local", &LineRenderer::local);
}

void LineRenderer::Draw(DrawList& list) {
  std::vector<Vec2> path = points;
  if (local) {
    for (Vec2& point : path) point = Owner().ToWorld().Point(point);
  }
  DrawThrough(list, path);
}

}  // namespace Engine
