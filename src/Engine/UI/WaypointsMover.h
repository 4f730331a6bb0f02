#pragma once

#include <functional>
#include <vector>

#include "Engine/Motion/Route.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// The road of a map: a line through objects, wherever they are at the time.
class MapPath final : public Component {
 public:
  static void Describe(Schema<MapPath>& schema);

  /// In the world.
  Route Lay() const;
  /// Throws `std::invalid_argument` for an object that is no waypoint.
  int IndexOf(Ref<Object> waypoint) const;

  std::vector<Ref<Object>> waypoints;
  PathType type = PathType::CatmullRom;
};

/// Walks its object along a `MapPath` from one waypoint to another, either way. Hiding does not stop a walk.
class WaypointsMover final : public Component {
 public:
  static void Describe(Schema<WaypointsMover>& schema);

  /// Does nothing during another walk. `arrived` is called in a later frame, unless `owner` is gone by then.
  void Move(Ref<Object> from, Ref<Object> to, Lifetime owner, std::function<void()> arrived);
  /// From the waypoint it came to last, or before any walk the nearest, to that one.
  void WalkTo(Ref<Object> to);
  bool IsMoving() const { return moving_; }

  Ref<MapPath> path;
  /// World units a second. A long walk goes faster, so as to take no more than `maxSeconds`.
  float speed = 6;
  float maxSeconds = 1.5f;
  /// If given, it is turned so that its top points the way, and upright again on arrival.
  Ref<Object> body;

 private:
  Routine Walk(Route route, float from, float to);

  Ref<Object> NearestWaypoint() const;

  bool moving_ = false;
  Ref<Object> reached_;
  Event<> arrived_;
};

}  // namespace Engine
