#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class PathFollower;
}

/// Rushes an enemy that has flown out of the picture on to the dead zone, so that the next wave is not kept waiting.
class HurryOff : public Engine::Component {
 public:
  static void Describe(Engine::Schema<HurryOff>& schema);

  Engine::Ref<Engine::PathFollower> follower;

 private:
  void OnEnable() override { wasSeen_ = false; }
  void OnUpdate() override;

  bool wasSeen_ = false;
};
