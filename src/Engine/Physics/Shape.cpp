/*
 * Answers overlap and ray queries on world-space outlines, mostly through Box2D. Points are
 * already in world coordinates, so Box2D gets the identity transform. A cast first reuses the
 * overlap test, with its origin as a circle of radius zero, and then tries the circle or each
 * edge.
 */
#include "Engine/Physics/Shape.h"

#include <vector>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_edge_shape.h>

namespace Engine {
namespace {

const b2Transform kInPlace({0, 0}, b2Rot(0));

b2Vec2 ToBox2D(Vec2 vector) { return {vector.x, vector.y}; }

/// `points` is where the proxy keeps its points.
void Fill(b2DistanceProxy& proxy, const Shape& shape, std::vector<b2Vec2>& points) {
  points.clear();
  if (shape.IsCircle()) points.push_back(ToBox2D(shape.bounds.Center()));
  for (const Vec2 corner : shape.corners) points.push_back(ToBox2D(corner));
  proxy.Set(points.data(), static_cast<int>(points.size()), shape.IsCircle() ? shape.Radius() : 0);
}

float Gap(const Shape& a, const Shape& b) {
  // Each proxy keeps a pointer into its buffer, so the two shapes need separate ones, left alone
  // until b2Distance returns.
  static std::vector<b2Vec2> pointsOfA, pointsOfB;
  b2DistanceInput input;
  Fill(input.proxyA, a, pointsOfA);
  Fill(input.proxyB, b, pointsOfB);
  input.transformA = input.transformB = kInPlace;
  input.useRadii = true;

  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return output.distance;
}

}  // namespace

Shape Shape::Polygon(std::span<const Vec2> corners) {
  // Needs at least one corner, as the box grows from the first.
  Bounds bounds{corners.front(), corners.front()};
  for (const Vec2 corner : corners) bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
  return {bounds, corners};
}

bool Shape::Overlaps(const Shape& other) const {
  if (IsCircle() && other.IsCircle()) {
    const Vec2 apart = bounds.Center() - other.bounds.Center();
    const float reach = Radius() + other.Radius();
    // Squares spare a root, and touching counts: radii 2 and 3 with centres 5 apart give 25 <= 25.
    return glm::dot(apart, apart) <= reach * reach;
  }
  constexpr float kTouching = 1e-5f;
  return Gap(*this, other) < kTouching;
}

std::optional<RayEntry> Shape::Cast(Vec2 origin, Vec2 direction, float distance) const {
  const Vec2 end = origin + direction * distance;
  if (!bounds.Overlaps({glm::min(origin, end), glm::max(origin, end)})) return std::nullopt;
  // Edges are two-sided, so without this a ray from inside a polygon would report the edge it
  // leaves by.
  if (Overlaps(Circle(origin, 0))) return RayEntry{0, -direction};

  std::optional<RayEntry> nearest;
  b2RayCastInput ray{ToBox2D(origin), ToBox2D(end), 1};
  const auto castAt = [&](const b2Shape& part) {
    b2RayCastOutput hit;
    if (!part.RayCast(&hit, ray, kInPlace, 0)) return;
    // The ray now ends at this hit, so a later edge replaces it only if it is no farther away.
    ray.maxFraction = hit.fraction;
    nearest = RayEntry{hit.fraction * distance, {hit.normal.x, hit.normal.y}};
  };

  if (IsCircle()) {
    b2CircleShape circle;
    circle.m_p = ToBox2D(bounds.Center());
    circle.m_radius = Radius();
    castAt(circle);
  }
  for (size_t i = 0; i < corners.size(); ++i) {
    b2EdgeShape edge;
    // The remainder closes the outline: of 4 corners, the last edge runs from 3 to 0.
    edge.SetTwoSided(ToBox2D(corners[i]), ToBox2D(corners[(i + 1) % corners.size()]));
    castAt(edge);
  }
  return nearest;
}

}  // namespace Engine
