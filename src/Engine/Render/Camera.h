#pragma once

#include "Engine/Core/Random.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Says which part of the world the picture shows: what lies around its object, turned with it.
class Camera : public Component {
 public:
  static void Describe(Schema<Camera>& schema);

  /// The camera that has been enabled the longest; empty when there is none, and then the view is one at rest.
  static Ref<Camera> Main();
  /// What lies under a point of the picture, through the main camera or the view at rest.
  static Vec2 InWorld(Vec2 screenPoint);

  /// A screen point is in the picture's units, and a viewport point in fractions of it, both from the bottom left.
  Vec2 WorldToScreen(Vec2 point) const;
  Vec2 ScreenToWorld(Vec2 point) const;
  Vec2 WorldToViewport(Vec2 point) const;
  Vec2 ViewportToWorld(Vec2 point) const;
  /// What an upright camera shows of the world.
  Bounds VisibleBounds() const;
  float Aspect() const;

  /// Jolts the picture by up to `strength` world units, dying away over real seconds. Nothing in the world moves, and
  /// the conversions above ignore it.
  void Shake(float strength, float seconds);
  /// From the world to the picture as it is drawn, shake included.
  Affine View() const;

  /// Half the height of the view, in world units.
  float orthographicSize = 8;
  Color background = kBlack;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLateUpdate() override;
  Affine SteadyView() const;

  RandomSource random_;
  float shakeStrength_ = 0;
  float shakeDecay_ = 0;
  Vec2 shakeOffset_{0};
};

}  // namespace Engine
