#include "Pilot/Dodge.h"

#include <array>
#include <limits>

namespace Playtest {
namespace {

using Engine::Vec2;

constexpr float kHorizon = 0.8f;  // seconds
constexpr std::array kDashes = {0.4f, 1.0f, 2.2f};
constexpr int kDirections = 12;
constexpr float kPlaneRadius = 0.33f;
/// The clearance below which a miss begins to feel close.
constexpr float kComfort = 0.4f;
/// Anything narrower counts as round.
constexpr float kSmall = 0.7f;
constexpr int kOutlineSamples = 8;

// Costs, in units of sideways distance from the goal.
constexpr float kHitCost = 20;
constexpr float kCloseCost = 1.5f;
constexpr Vec2 kDetourCost{1, 0.6f};

/// A straight flight, and then a wait at its end.
struct Dash {
  Dash(Vec2 start, Vec2 end) : from(start), to(end), seconds(glm::distance(start, end) / kPilotSpeed) {}

  Vec2 At(float time) const { return time < seconds ? Engine::Lerp(from, to, time / seconds) : to; }

  Vec2 from, to;
  float seconds;
};

struct Approach {
  float distance;
  float time;
};

/// How near to the origin a point gets that moves in a straight line.
Approach Closest(Vec2 offset, Vec2 velocity, float seconds) {
  const float speedSquared = glm::dot(velocity, velocity);
  const float time = speedSquared > 0 ? std::clamp(-glm::dot(offset, velocity) / speedSquared, 0.0f, seconds) : 0;
  return {glm::length(offset + velocity * time), time};
}

/// Danger that is further off counts for less, since there is still time to get away from it.
float CostOf(float distance, float time) {
  const float clearance = distance - kPlaneRadius;
  if (clearance >= kComfort) return 0;
  const float closeness = 1 - clearance / kComfort;
  return (kCloseCost * closeness * closeness + (clearance < 0 ? kHitCost : 0)) / (time + 0.2f) / (time + 1);
}

float OuterRadius(const Blip& blip) {
  return blip.shape.IsCircle() ? blip.shape.Radius() : glm::length(blip.shape.bounds.Size()) / 2;
}

/// Negative inside, and a little short beyond a corner.
float DistanceToOutline(Vec2 point, const Blip& blip) {
  float distance = std::numeric_limits<float>::lowest();
  Vec2 previous = blip.shape.corners.back();
  Vec2 inside{0};
  for (const Vec2 corner : blip.shape.corners) inside += corner / static_cast<float>(blip.shape.corners.size());
  for (const Vec2 corner : blip.shape.corners) {
    Vec2 normal = Engine::Normalized({corner.y - previous.y, previous.x - corner.x});
    if (glm::dot(normal, corner - inside) < 0) normal = -normal;
    distance = std::max(distance, glm::dot(normal, point - corner));
    previous = corner;
  }
  return distance;
}

float DangerOfOutline(const Dash& dash, const Blip& blip) {
  float worst = 0;
  for (int sample = 1; sample <= kOutlineSamples; ++sample) {
    const float share = static_cast<float>(sample) / kOutlineSamples;
    const float time = share * share * kHorizon;  // densest during the dash
    worst = std::max(worst, CostOf(DistanceToOutline(dash.At(time) - blip.velocity * time, blip), time));
  }
  return worst;
}

float Danger(const Dash& dash, const Blip& blip) {
  const float radius = OuterRadius(blip);
  if (!blip.shape.IsCircle() && 2 * radius > kSmall) return DangerOfOutline(dash, blip);

  const Vec2 own = dash.seconds > 0 ? (dash.to - dash.from) / dash.seconds : Vec2(0);
  const Approach flying = Closest(blip.Center() - dash.from, blip.velocity - own, dash.seconds);
  const Approach waiting =
      Closest(blip.Center() + blip.velocity * dash.seconds - dash.to, blip.velocity, kHorizon - dash.seconds);
  // What is already as near as it will get is no reason to prefer one dash to another.
  const float onTheWay = flying.time > 0 ? CostOf(flying.distance - radius, flying.time) : 0;
  return std::max(onTheWay, CostOf(waiting.distance - radius, dash.seconds + waiting.time));
}

std::vector<const Blip*> ThreatsNear(Vec2 place, const Radar& radar) {
  std::vector<const Blip*> threats;
  for (const std::vector<Blip>* blips : {&radar.shots, &radar.enemies}) {
    for (const Blip& blip : *blips) {
      const float gap = Closest(blip.Center() - place, blip.velocity, kHorizon).distance - OuterRadius(blip);
      if (blip.hurts && gap < kDashes.back() + kPlaneRadius + kComfort) threats.push_back(&blip);
    }
  }
  return threats;
}

}  // namespace

Vec2 SafestStep(Vec2 from, Vec2 goal, const Radar& radar) {
  const std::vector<const Blip*> threats = ThreatsNear(from, radar);
  Vec2 best = from;
  float leastCost = std::numeric_limits<float>::max();
  const auto consider = [&](Vec2 end) {
    const Dash dash(from, glm::clamp(end, kAirspace.min, kAirspace.max));
    float cost = glm::length((dash.to - goal) * kDetourCost);
    for (auto threat = threats.begin(); threat != threats.end() && cost < leastCost; ++threat) {
      cost += Danger(dash, **threat);
    }
    if (cost >= leastCost) return;
    leastCost = cost;
    best = dash.to;
  };

  consider(Engine::MoveTowards(from, goal, kDashes.back()));
  consider(from);
  for (int direction = 0; direction < kDirections; ++direction) {
    const Vec2 heading = Engine::Rotated({1, 0}, 360.0f * direction / kDirections);
    for (const float length : kDashes) consider(from + heading * length);
  }
  return best;
}

}  // namespace Playtest
