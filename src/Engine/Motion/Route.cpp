#include "Engine/Motion/Route.h"

namespace Engine {
namespace {

constexpr int kStepsPerCurvedLeg = 24;

/// The curve from `b` to `c`. This is the centripetal kind, which makes no loops where waypoints are unevenly spaced.
Vec2 CatmullRom(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
  const auto knotGap = [](Vec2 from, Vec2 to) { return std::max(std::sqrt(glm::distance(from, to)), 1e-3f); };
  const float ab = knotGap(a, b), bc = knotGap(b, c), cd = knotGap(c, d);
  const Vec2 leg = c - b;
  const Vec2 leaving = leg + bc * ((b - a) / ab - (c - a) / (ab + bc));
  const Vec2 arriving = leg + bc * ((d - c) / cd - (d - b) / (bc + cd));
  return b + t * (leaving + t * (3.0f * leg - 2.0f * leaving - arriving + t * (leaving + arriving - 2.0f * leg)));
}

}  // namespace

void Route::Lay(std::span<const Vec2> waypoints, PathType type, bool closed) {
  marks_.clear();
  if (waypoints.empty()) return;

  const int count = static_cast<int>(waypoints.size());
  const auto at = [&](int i) {
    if (closed) return waypoints[(i + count) % count];
    // An open route carries straight on beyond its ends.
    if (i < 0) return 2.0f * waypoints[0] - waypoints[1];
    return i < count ? waypoints[i] : 2.0f * waypoints[count - 1] - waypoints[count - 2];
  };

  stepsPerLeg_ = type == PathType::CatmullRom ? kStepsPerCurvedLeg : 1;
  marks_.push_back({waypoints[0], 0});
  for (int leg = 0; leg < (closed ? count : count - 1); ++leg) {
    for (int step = 1; step < stepsPerLeg_; ++step) {
      Extend(CatmullRom(at(leg - 1), at(leg), at(leg + 1), at(leg + 2), static_cast<float>(step) / stepsPerLeg_));
    }
    Extend(at(leg + 1));
  }
}

void Route::Extend(Vec2 point) { marks_.push_back({point, Length() + glm::distance(marks_.back().point, point)}); }

Vec2 Route::PointAt(float distance) const {
  const auto next = std::ranges::upper_bound(marks_, distance, {}, &Mark::distance);
  if (next == marks_.begin()) return marks_.front().point;
  if (next == marks_.end()) return marks_.back().point;
  const Mark& last = next[-1];
  return Lerp(last.point, next->point, (distance - last.distance) / (next->distance - last.distance));
}

Vec2 Route::DirectionAt(float distance) const {
  // Looking a little both ways rounds off the joints between marks, and the corners of a straight route.
  constexpr float kReach = 0.2f;
  return Normalized(PointAt(distance + kReach) - PointAt(distance - kReach));
}

}  // namespace Engine
