#pragma once

#include "Game/Player/Items/AttractedItem.h"

/// A coin that drifts out from where it was dropped for a second, and then sinks.
class Stars : public AttractedItem {
 public:
  static void Describe(Engine::Schema<Stars>& schema);

  /// Also makes it a coin worth 1 again.
  void Despawn() override;

  float radius = 1;
  float speed = 0.5f;

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  Engine::Vec2 start{0}, basestartpoint{0}, destination{0};
  float progress = 0;
};
