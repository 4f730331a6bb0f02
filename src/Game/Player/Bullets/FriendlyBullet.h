#pragma once

#include "Game/Corvane/Core/CrvBullet.h"

/// What the player's bullets share: they stay off the list that skills clear, and burst on a power-up box. Each takes
/// its power from the upgrade tables once, when the pool first makes it.
class FriendlyBullet : public Corvane::CrvBullet {
 public:
  void OnTriggerEnter(Engine::Collider& other) override;

 protected:
  /// The power of the main gun and the wingman in the demo and in trial flights, where upgrades do not count.
  static constexpr float kShowcasePower = 100;

  static bool InShowcase();

  void OnEnable() override {}
  void OnDisable() override {}
};
