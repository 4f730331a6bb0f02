#pragma once

#include "Engine/Animation/StateBehaviour.h"

namespace Corvane {

/// Banks the player's plane by its sideways speed, through its animator's parameter "PlaneState".
class PlaneState : public Engine::StateBehaviour {
 public:
  static void Describe(Engine::Schema<PlaneState>& schema);

  void OnStateEnter(Engine::Animator& animator) override;
  void OnStateUpdate(Engine::Animator& animator) override;

  float inclinationPerSpeed = 0.008f;

 private:
  float oldPosX = 0;
};

}  // namespace Corvane
