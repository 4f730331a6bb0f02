/*
 * Turns a walk between two waypoints into a walk along one number, the distance along the route.
 * Move looks up both ends, lays the route, and starts Walk, which advances that distance each
 * frame and sets the position from it. The moving_ flag admits one walk at a time, so the single
 * arrived_ event and reached_ belong to the current walk.
 */
#include "Engine/UI/WaypointsMover.h"

#include <stdexcept>

#include "Engine/Scene/Describe.h"

namespace Engine {

REGISTER_COMPONENT(MapPath);
REGISTER_COMPONENT(WaypointsMover);

void MapPath::Describe(Schema<MapPath>& schema) {
  schema.Field("waypoints", &MapPath::waypoints).Required();
  schema.Field("type", &MapPath::type);
}

Route MapPath::Lay() const {
  std::vector<Vec2> points;
  for (const Ref<Object>& waypoint : waypoints) points.push_back(waypoint->Position());
  Route route;
  route.Lay(points, type, false);
  return route;
}

int MapPath::IndexOf(Ref<Object> waypoint) const {
  // An object listed twice is found at its first place. The index also numbers the point on the
  // route that Lay builds, as both follow the order of waypoints.
  const auto found = std::ranges::find(waypoints, waypoint);
  if (found == waypoints.end()) throw std::invalid_argument(waypoint->Path() + " is not on the map's path");
  return static_cast<int>(found - waypoints.begin());
}

void WaypointsMover::Describe(Schema<WaypointsMover>& schema) {
  schema.Field("path", &WaypointsMover::path).Required();
  schema.Field("speed", &WaypointsMover::speed);
  schema.Field("maxSeconds", &WaypointsMover::maxSeconds);
  schema.Field("body", &WaypointsMover::body);
  schema.Operation("WalkTo", &WaypointsMover::WalkTo);
}

void WaypointsMover::Move(Ref<Object> from, Ref<Object> to, Lifetime owner, std::function<void()> arrived) {
  if (moving_) return;
  // The lookups may throw, so they come before moving_ is set; otherwise a wrong waypoint would
  // leave the mover busy for good.
  const int first = path->IndexOf(from);
  const int last = path->IndexOf(to);
  const Route route = path->Lay();
  moving_ = true;
  // Set at the start of the walk, which is enough because no other walk can begin before this one
  // arrives.
  reached_ = to;
  arrived_.ClearSubscribers();
  if (arrived) arrived_.Subscribe(owner, std::move(arrived));
  RunUntilDestroyed(this, Walk(route, route.DistanceTo(first), route.DistanceTo(last)));
}

void WaypointsMover::WalkTo(Ref<Object> to) { Move(reached_ ? reached_ : NearestWaypoint(), to, this, {}); }

Ref<Object> WaypointsMover::NearestWaypoint() const {
  const auto distance = [&](const Ref<Object>& waypoint) {
    return glm::length(waypoint->Position() - Owner().Position());
  };
  const auto nearest = std::ranges::min_element(path->waypoints, {}, distance);
  return nearest == path->waypoints.end() ? nullptr : *nearest;
}

// The route is taken by value because the routine outlives the call to Move that laid it.
Routine WaypointsMover::Walk(Route route, float from, float to) {
  // With the defaults, 15 units in 1.5 seconds need a pace of 10, which beats the speed of 6; 6
  // units would need only 4, so they go at 6 and take one second.
  const float pace = std::max(speed, std::abs(to - from) / maxSeconds);
  const float forwards = to < from ? -1 : 1;
  float at = from;
  // Waits a frame before the first test, so even a walk of no length arrives in a later frame.
  do {
    co_await NextFrame();
    at = MoveTowards(at, to, pace * Time::RealDelta());
    Owner().SetPosition(route.PointAt(at));
    // Going back reverses the route's direction. An angle of 90 degrees points up, where the
    // body's top already is, hence the subtraction.
    if (body) body->SetAngle(at == to ? 0 : AngleOf(route.DirectionAt(at) * forwards) - 90);
  } while (at != to);
  // Cleared before the event, so that a subscriber that calls Move is not turned away.
  moving_ = false;
  arrived_.Raise();
}

}  // namespace Engine
