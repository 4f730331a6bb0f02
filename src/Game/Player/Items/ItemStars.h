#pragma once

#include "Game/Player/Items/AttractedItem.h"

/// A coin that is thrown up in an arc and bounces off the picture's sides. A reused one keeps the pull speed that it
/// had reached.
class ItemStars : public AttractedItem {
 public:
  static constexpr float g = 1;

  static void Describe(Engine::Schema<ItemStars>& schema);

  void OnSpawned() override;

  /// Each is a least (x) and a greatest (y) value; the angle is from straight up.
  Engine::Vec2 force{0}, angle{0};
  float timeScale = 2;

 protected:
  void OnStart() override;
  void OnUpdate() override;

  Engine::Vec2 bottomLeft{0}, topRight{0};

 private:
  Engine::Vec2 startVector{0}, startPosition{0}, newPosition{0};
  double startTime = 0;
  float t = 0;
  bool directV = true;
};
