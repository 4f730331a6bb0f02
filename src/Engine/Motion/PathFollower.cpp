/*
 * Moves an object along a route laid through waypoints in world space. `Follow` copies the
 * waypoints and `SetOff` starts the move; each update then adds to `travelled_` and stops at every
 * waypoint passed to raise its events, before placing the object at the distance reached.
 * Listeners may change the move in the middle of this, which `move_` and the pause reveal.
 */
#include "Engine/Motion/PathFollower.h"

#include <limits>

#include "Engine/Motion/Path.h"
#include "Engine/Scene/Describe.h"

namespace Engine {
namespace {

// The angle at which this side points on an unturned object. With the nose up, going right (0
// degrees) gives an angle of 0 - 90 = -90.
float AngleOfNose(Nose nose) {
  if (nose == Nose::Up) return 90;
  return nose == Nose::Down ? -90 : 0;
}

}  // namespace

REGISTER_COMPONENT(PathFollower);

void PathFollower::Describe(Schema<PathFollower>& schema) {
  schema.Field("speed", &PathFollower::speed);
  schema.Field("nose", &PathFollower::nose);
  schema.Field("path", &PathFollower::path);
  schema.Field("reached", &PathFollower::reached);
  schema.Field("finished", &PathFollower::finished);
  schema.Operation("Follow", &PathFollower::Follow);
  schema.Operation("Stop", &PathFollower::Stop);
  schema.Operation("Pause", &PathFollower::Pause);
  schema.Operation("Resume", &PathFollower::Resume);
  schema.Operation("ChangeSpeed", &PathFollower::ChangeSpeed);
}

void PathFollower::OnEnable() {
  if (path) Follow(path);
}

void PathFollower::Follow(Ref<Path> newPath) {
  const Affine& world = newPath->Owner().ToWorld();
  waypoints_.clear();
  for (const Vec2 point : newPath->points) waypoints_.push_back(world.Point(point));
  // The events only grow in number, so a shorter path drops no subscribers.
  if (waypointEvents_.size() < waypoints_.size()) waypointEvents_.resize(waypoints_.size());
  type_ = newPath->type;
  currentSpeed_ = speed;
  SetOff(newPath->looped);
}

void PathFollower::Loop(std::optional<PathType> type) {
  type_ = type.value_or(type_);
  SetOff(true);
}

void PathFollower::SetOff(bool looped) {
  Stop();
  if (waypoints_.empty()) return;
  route_.Lay(waypoints_, type_, looped);
  // A loop without length would pass its waypoints endlessly within one update, so it is followed
  // as an open path.
  looped_ = looped && route_.Length() > 0;
  following_ = true;
  nextWaypoint_ = 0;
  travelled_ = 0;
  PlaceAt(0);
}

void PathFollower::Stop() {
  ++move_;
  following_ = false;
  Resume();
}

// Infinity stays infinity when `OnUpdate` subtracts from it, so such a pause never runs out.
void PathFollower::Pause(float seconds) { pauseLeft_ = seconds > 0 ? seconds : std::numeric_limits<float>::infinity(); }

void PathFollower::ClearWaypointEvents() {
  for (Event<>& event : waypointEvents_) event.ClearSubscribers();
}

void PathFollower::OnUpdate() {
  if (!following_ || Time::Delta() == 0) return;
  // A pause may end within a frame: with 0.3 seconds left and a frame of 0.5, the object still
  // travels for 0.2.
  const float held = std::min(pauseLeft_, Time::Delta());
  pauseLeft_ -= held;
  if (IsPaused()) return;

  travelled_ += std::max(currentSpeed_, 0.0f) * (Time::Delta() - held);
  while (travelled_ >= route_.DistanceTo(nextWaypoint_)) {
    if (!ReachNextWaypoint()) return;
  }
  PlaceAt(travelled_);
}

bool PathFollower::ReachNextWaypoint() {
  if (nextWaypoint_ == WaypointCount()) {  // round the loop and back at the first
    nextWaypoint_ = 0;
    travelled_ -= route_.Length();
  }
  // Advanced before the events, as a listener that calls `Follow` sets it back to 0.
  const int waypoint = nextWaypoint_++;
  const float distance = route_.DistanceTo(waypoint);
  PlaceAt(distance);

  const auto isOver = [this, move = move_] { return move_ != move || Owner().IsDoomed(); };
  waypointEvents_[waypoint].Raise();
  if (!isOver()) reached.Raise(waypoint);
  if (isOver()) return false;

  // Stopping comes first, so that a path given by a listener of `finished` is not stopped again.
  if (nextWaypoint_ == WaypointCount() && !looped_) {
    Stop();
    finished.Raise();
    return false;
  }
  // The distance travelled beyond the waypoint is dropped, so that the object goes on from where
  // it was paused.
  if (IsPaused()) travelled_ = distance;
  return !IsPaused();
}

void PathFollower::PlaceAt(float distance) {
  Owner().SetPosition(route_.PointAt(distance));
  if (nose == Nose::None) return;
  const Vec2 direction = route_.DirectionAt(distance);
  if (direction != Vec2(0)) Owner().SetAngle(AngleOf(direction) - AngleOfNose(nose));
}

}  // namespace Engine
