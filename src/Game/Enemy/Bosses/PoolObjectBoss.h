#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

/// Keeps a boss's own projectiles ready, for its animation events to take and give back.
class PoolObjectBoss : public Engine::Component {
 public:
  static void Describe(Engine::Schema<PoolObjectBoss>& schema);

  void Spawn();
  /// Hands this object back.
  void DeSpawn();

  Engine::Template bullet;

 protected:
  void OnWake() override;
};
