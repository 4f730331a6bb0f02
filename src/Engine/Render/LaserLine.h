#pragma once

#include "Engine/Physics/Physics.h"
#include "Engine/Render/RibbonRenderer.h"

namespace Engine {

/// A beam from its object's top to the first collider in its way.
class LaserLine : public RibbonRenderer {
 public:
  static void Describe(Schema<LaserLine>& schema);

  LaserLine() { additive = true; }

  bool IsOn() const { return on_; }
  void SetOn(bool on);
  /// How far the beam reached in the last frame; 0 while it is off.
  float Length() const { return length_; }

  /// Raised in every frame in which the beam touches something, unless time stands still.
  Event<RayHit> Hit;

  LayerMask hits = LayerMask::All();
  float range = 20;
  /// How many times a second the sprite runs its own length away from the muzzle.
  float scrollSpeed = 0;
  /// The object turns towards its target by `turnRate` degrees a second.
  Ref<Object> target;
  float turnRate = 0;
  /// Shown, at the point of contact, while the beam touches something.
  Ref<Object> impact;

 protected:
  void OnDisable() override { length_ = 0; }
  void Draw(DrawList& list) override;

 private:
  void OnLateUpdate() override;
  void TurnToTarget();

  bool on_ = true;
  float length_ = 0;
};

}  // namespace Engine
