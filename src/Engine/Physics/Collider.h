#pragma once

#include <array>
#include <vector>

#include "Engine/Physics/Layer.h"
#include "Engine/Physics/Roster.h"
#include "Engine/Physics/Shape.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// An area that notices others. While it overlaps a collider of a layer that its own meets, every component of its
/// object gets `OnTriggerEnter` once and then `OnTriggerStay` each frame. Nothing is pushed apart.
class Collider : public Component {
 public:
  static void Describe(Schema<Collider>& schema);

  static const std::vector<Collider*>& EnabledOn(Layer layer);

  bool HasTag(std::string_view tag) const { return Owner().HasTag(tag); }

  Layer GetLayer() const { return layer_; }
  void SetLayer(Layer layer);

  /// Good until the next call.
  virtual Shape WorldShape() = 0;

  /// Changes whenever the collider is enabled, disabled or resized, so that its contacts begin afresh.
  uint32_t Identity() const { return identity_; }

  /// The shape's centre in the object's own space.
  Vec2 offset{0};

 protected:
  void OnEnable() override;
  void OnDisable() override;

  void Renew();

 private:
  friend class Roster<Collider>;

  Layer layer_;
  uint32_t identity_ = 0;
  int rosterSlot_ = -1;
};

/// A circle. It stays one under uneven scale, and takes the larger.
class CircleCollider : public Collider {
 public:
  static void Describe(Schema<CircleCollider>& schema);

  float Radius() const { return radius_; }
  void SetRadius(float radius);

  Shape WorldShape() override;

 private:
  float radius_ = 0.5f;
};

/// A rectangle that turns with its object.
class BoxCollider : public Collider {
 public:
  static void Describe(Schema<BoxCollider>& schema);

  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);

  Shape WorldShape() override;

 private:
  Vec2 size_{1};
  std::array<Vec2, 4> corners_{};
};

/// A convex polygon. An outline with dents takes several.
class PolygonCollider : public Collider {
 public:
  static void Describe(Schema<PolygonCollider>& schema);

  Shape WorldShape() override;
  void CheckContent() const override;

 private:
  std::vector<Vec2> points_;
  std::vector<Vec2> corners_;
};

}  // namespace Engine
