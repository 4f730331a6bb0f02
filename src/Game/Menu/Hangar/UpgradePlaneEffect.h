#pragma once

#include "Game/Foundation/Singletons/CrvSingleton.h"

namespace Engine {
class ParticleSystem;
}

/// The burst behind the hangar display when an aircraft is upgraded. The later aircraft have none of their own.
class UpgradePlaneEffect : public Corvane::CrvSingleton<UpgradePlaneEffect> {
 public:
  static void Describe(Engine::Schema<UpgradePlaneEffect>& schema);

  void RunParticle();

  Engine::Ref<Engine::ParticleSystem> plane1, plane2, plane3, plane4;
};
