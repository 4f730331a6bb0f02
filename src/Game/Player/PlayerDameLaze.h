#pragma once

#include <vector>

#include "Game/Corvane/Core/EnemyHit.h"

namespace Engine {
class LaserLine;
struct RayHit;
}  // namespace Engine

/// An enemy's hit box that the player's laser beams hurt too. It knows the beams that are shown when it starts.
class PlayerDameLaze : public Corvane::EnemyHit {
 protected:
  void OnStart() override;

 private:
  void OnBeamHit(const Engine::RayHit& hit);

  std::vector<Engine::Ref<Engine::LaserLine>> allLasersInScene;
};
