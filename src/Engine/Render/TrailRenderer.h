#pragma once

#include <vector>

#include "Engine/Render/RibbonRenderer.h"

namespace Engine {

/// A band along the way that its object has just come. It starts at the object.
class TrailRenderer : public RibbonRenderer {
 public:
  static void Describe(Schema<TrailRenderer>& schema);

  TrailRenderer();

  void Clear() { marks_.clear(); }

  /// How many seconds of the way it shows.
  float time = 0.3f;

 protected:
  void OnDisable() override { Clear(); }
  void Draw(DrawList& list) override;

 private:
  struct Mark {
    Vec2 position;
    double madeAt;
  };

  void OnLateUpdate() override;

  std::vector<Mark> marks_;  // the newest first
};

}  // namespace Engine
