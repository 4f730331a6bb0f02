#pragma once

#include <vector>

#include "Engine/Motion/Route.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Waypoints for a `PathFollower`, in the object's own space: moving, turning or mirroring the object does the same
/// to the path.
class Path : public Component {
 public:
  static void Describe(Schema<Path>& schema);

  void CheckContent() const override;

  std::vector<Vec2> points;
  PathType type = PathType::CatmullRom;
  /// Goes on from the last waypoint to the first, for ever.
  bool looped = false;
};

}  // namespace Engine
