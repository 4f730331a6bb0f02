/*
 * Keeps one roster of enabled colliders per layer and turns each collider's local size into a
 * world-space shape on request. Enabling joins the layer's roster and disabling leaves it. Both,
 * like a change of radius or box size, draw a fresh identity, by which the physics step tells a
 * new contact from a lasting one.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Scene/Describe.h"

namespace Engine {
namespace {

std::array<Roster<Collider>, Layer::kMost> rosters;
// Raised before use, so the first identity is 1. `PairSet` needs that, as its free slots hold 0.
uint32_t lastIdentity = 0;

// Takes the cross product at each corner, and all must have one sign. The square (0,0), (1,0),
// (1,1), (0,1) gives +1 four times and passes. Points on one line never turn, so they fail, as
// does an empty list.
bool IsConvex(const std::vector<Vec2>& points) {
  bool turnsLeft = false;
  bool turnsRight = false;
  for (size_t i = 0, count = points.size(); i < count; ++i) {
    const Vec2 in = points[(i + 1) % count] - points[i];
    const Vec2 out = points[(i + 2) % count] - points[(i + 1) % count];
    const float turn = in.x * out.y - in.y * out.x;
    turnsLeft |= turn > 0;
    turnsRight |= turn < 0;
  }
  return turnsLeft != turnsRight;
}

}  // namespace

REGISTER_COMPONENT(Collider);
REGISTER_COMPONENT(CircleCollider);
REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(PolygonCollider);

void Collider::Describe(Schema<Collider>& schema) {
  schema.Field("layer", &Collider::layer_).Required();
  schema.Field("offset", &Collider::offset);
}

const std::vector<Collider*>& Collider::EnabledOn(Layer layer) { return rosters[layer.index].Members(); }

void Collider::SetLayer(Layer layer) {
  // Must come before the new layer is stored, since `rosterSlot_` is a place in the old layer's
  // roster.
  rosters[layer_.index].Remove(*this);
  layer_ = layer;
  if (IsActiveAndEnabled()) rosters[layer_.index].Add(*this);
}

void Collider::OnEnable() {
  rosters[layer_.index].Add(*this);
  Renew();
}

void Collider::OnDisable() {
  rosters[layer_.index].Remove(*this);
  Renew();
}

void Collider::Renew() { identity_ = ++lastIdentity; }

void CircleCollider::Describe(Schema<CircleCollider>& schema) {
  schema.Extends<Collider>();
  schema.Field("radius", &CircleCollider::radius_);
}

void CircleCollider::SetRadius(float radius) {
  // Setting the same radius again keeps the identity, so contacts go on as stays.
  if (std::exchange(radius_, radius) != radius) Renew();
}

Shape CircleCollider::WorldShape() {
  const Affine& world = Owner().ToWorld();
  // The longer axis wins: scaled by 2 and 3, a radius of 0.5 becomes 1.5.
  const float scale = std::sqrt(std::max(glm::dot(world.x, world.x), glm::dot(world.y, world.y)));
  return Shape::Circle(world.Point(offset), std::abs(radius_) * scale);
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
  schema.Extends<Collider>();
  schema.Field("size", &BoxCollider::size_);
}

void BoxCollider::SetSize(Vec2 size) {
  if (std::exchange(size_, size) != size) Renew();
}

Shape BoxCollider::WorldShape() {
  const Affine& world = Owner().ToWorld();
  const Vec2 center = world.Point(offset);
  const Vec2 right = world.x * (size_.x / 2);
  const Vec2 up = world.y * (size_.y / 2);
  corners_ = {center - right - up, center + right - up, center + right + up, center - right + up};
  return Shape::Polygon(corners_);
}

void PolygonCollider::Describe(Schema<PolygonCollider>& schema) {
  schema.Extends<Collider>();
  schema.Field("points", &PolygonCollider::points_).Required();
}

Shape PolygonCollider::WorldShape() {
  const Affine& world = Owner().ToWorld();
  // Without points there is still a shape to return, a circle of no size.
  if (points_.empty()) return Shape::Circle(world.Point(offset), 0);
  corners_.clear();
  for (const Vec2 point : points_) corners_.push_back(world.Point(offset + point));
  return Shape::Polygon(corners_);
}

void PolygonCollider::CheckContent() const {
  if (!IsConvex(points_)) ReportProblem("the points must go round a convex polygon");
}

}  // namespace Engine
