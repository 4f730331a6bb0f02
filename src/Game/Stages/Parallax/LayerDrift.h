#pragma once

#include <vector>

#include "Engine/Core/Random.h"
#include "Game/Stages/Parallax/LayerDriftElement.h"

namespace Engine {
class Camera;
}

/// A parallax set: layers that move along one axis, each at its own share of `Speed`. They wrap round the screen for
/// ever, or else drift out.
class LayerDrift : public Engine::Component {
 public:
  static void Describe(Engine::Schema<LayerDrift>& schema);

  /// Puts the lower left corner of the object's picture on the point.
  static void SetPosition(Engine::Object& object, const Engine::SpriteRenderer& renderer, float x, float y);

  void SetupElements();
  void AddElement(LayerDriftElement element);
  /// A set keeps nothing that needs putting back.
  void Reset() {}

  // The scroll axis and the other one, as indices into a vector.
  int Along() const { return IsHorizontal ? 0 : 1; }
  int Across() const { return 1 - Along(); }

  bool activeUpdate = false;
  bool useLoop = true;
  /// Whether objects that drift out are hidden, `offsetDeactiveObject` below the middle, and the set after the last.
  bool autoDeactiveObject = false;
  float offsetDeactiveObject = 50;
  /// Without it, unanchored tiles start where they stand, as a set that waits for its turn needs.
  bool firstResetPosition = true;
  /// The main camera, unless set.
  Engine::Ref<Engine::Camera> parallaxCamera;
  /// World units a second; negative is down, or left.
  float Speed = 2;
  std::vector<LayerDriftElement> Elements;
  bool IsHorizontal = true;
  float WrapOverlap = 0;
  /// The objects that have yet to drift out.
  int tempCountObject = 0;
  Engine::RandomSource random;

 protected:
  void OnStart() override;

 private:
  void OnLateUpdate() override;
  bool FindCamera();
  void SetUp(int index);
  void Move();
  void DriftOut(float t);
};
