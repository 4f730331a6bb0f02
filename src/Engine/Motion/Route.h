#pragma once

#include <span>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

enum class PathType { Straight, CatmullRom };

/// A line through waypoints, measured so that it can be travelled at a steady speed.
class Route {
 public:
  /// A closed route goes on from the last waypoint back to the first. Laying another reuses the room.
  void Lay(std::span<const Vec2> waypoints, PathType type, bool closed);

  float Length() const { return marks_.empty() ? 0 : marks_.back().distance; }
  /// How far along a waypoint lies. On a closed route, the one after the last is the first again.
  float DistanceTo(int waypoint) const { return marks_[static_cast<size_t>(waypoint) * stepsPerLeg_].distance; }

  /// These keep to the route's ends, and need at least one waypoint.
  Vec2 PointAt(float distance) const;
  /// A unit vector, or zero where the route has no length.
  Vec2 DirectionAt(float distance) const;

 private:
  struct Mark {
    Vec2 point;
    float distance;
  };

  void Extend(Vec2 point);

  std::vector<Mark> marks_;
  int stepsPerLeg_ = 1;
};

}  // namespace Engine
