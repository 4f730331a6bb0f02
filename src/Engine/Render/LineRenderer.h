#pragma once

#include <vector>

#include "Engine/Render/RibbonRenderer.h"

namespace Engine {

/// A line through given points.
class LineRenderer : public RibbonRenderer {
 public:
  static void Describe(Schema<LineRenderer>& schema);

  std::vector<Vec2> points;
  /// The points move with the object, rather than lying in the world.
  bool local = false;

 protected:
  void Draw(DrawList& list) override;
};

}  // namespace Engine
