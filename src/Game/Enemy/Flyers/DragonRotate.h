#pragma once

#include "Game/Enemy/Flyers/PathEnemy.h"

/// An enemy that spins in, and then unfolds and speeds off with a trail.
class DragonRotate : public PathEnemy {
 public:
  static void Describe(Engine::Schema<DragonRotate>& schema);

  void SetChangeAction();

  Engine::Ref<Engine::Object> trail;

 private:
  void OnDisable() override;
};
