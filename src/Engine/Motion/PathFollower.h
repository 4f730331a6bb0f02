#pragma once

#include <optional>
#include <vector>

#include "Engine/Motion/Route.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Signal.h"

namespace Engine {

class Path;

/// Which side of a follower is turned the way that it goes.
enum class Nose { None, Up, Down, Right };

/// Carries its object along a path at a steady speed, and announces every waypoint, however fast it goes. A listener
/// finds the object on the waypoint, and may pause it, give it another path, hide it or destroy it.
class PathFollower : public Component {
 public:
  static void Describe(Schema<PathFollower>& schema);

  /// Jumps to the path's first waypoint and sets off at `speed`. That waypoint is announced on the next update. The
  /// path is read now, so its object is free to go.
  void Follow(Ref<Path> newPath);
  /// Closes the path being followed into a loop, and starts it again.
  void Loop(std::optional<PathType> type = {});
  /// Disabling stops it too.
  void Stop();
  /// Holds the object for that long, or with 0 until it is resumed or given a path.
  void Pause(float seconds = 0);
  void Resume() { pauseLeft_ = 0; }
  /// Sets `speed`, for the move under way as well.
  void ChangeSpeed(float newSpeed) { speed = currentSpeed_ = newSpeed; }

  /// Under way, paused or not.
  bool IsFollowing() const { return following_; }
  bool IsPaused() const { return pauseLeft_ > 0; }
  /// Of the path last given; 0 before the first.
  int WaypointCount() const { return static_cast<int>(waypoints_.size()); }

  /// The event of one waypoint of the path. Its subscribers stay for later paths, until they are cleared.
  Event<>& AtWaypoint(int index) { return waypointEvents_.at(index); }
  void ClearWaypointEvents();

  /// Units a second, from the next path on.
  float speed = 5;
  Nose nose = Nose::None;
  /// One to follow whenever the component is enabled.
  Ref<Path> path;
  /// Raised with each waypoint's index, after its own event.
  Signal<int> reached;
  /// Raised after the last waypoint of an open path.
  Signal<> finished;

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  void OnUpdate() override;
  void SetOff(bool looped);
  /// False when the listeners have ended or held the move.
  bool ReachNextWaypoint();
  void PlaceAt(float distance);

  std::vector<Vec2> waypoints_;
  std::vector<Event<>> waypointEvents_;
  Route route_;
  PathType type_ = PathType::CatmullRom;
  bool following_ = false;
  bool looped_ = false;
  /// Counts starts and stops, so that a move can tell that a listener has replaced it.
  int move_ = 0;
  int nextWaypoint_ = 0;
  float travelled_ = 0;
  float currentSpeed_ = 0;
  float pauseLeft_ = 0;
};

}  // namespace Engine
