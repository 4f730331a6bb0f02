#pragma once

#include "Engine/Animation/StateBehaviour.h"

namespace Corvane {

/// Banks an enemy by how sharply it turns, through its animator's parameter "PlaneState": -1 is left and 1 right.
class EnemyPlaneState : public Engine::StateBehaviour {
 public:
  static inline const std::string paramPlaneState = "PlaneState";

  static void Describe(Engine::Schema<EnemyPlaneState>& schema);

  void OnStateEnter(Engine::Animator& animator) override;
  void OnStateUpdate(Engine::Animator& animator) override;

  float inclinationPerDelta = 0.05f;

 private:
  Engine::Vec2 oldPos{0};
  float oldRot = 0;
};

}  // namespace Corvane
