#pragma once

#include "Game/Foundation/Singletons/CrvSingleton.h"

namespace Engine {
class Image;
}

/// The HP bar of the aircraft in the match.
class HealthManagerPVP : public Corvane::CrvSingleton<HealthManagerPVP> {
 public:
  static void Describe(Engine::Schema<HealthManagerPVP>& schema);

  /// Follows the aircraft now flying; again after the backup arrives.
  void SetupPlayerHealth();

  Engine::Ref<Engine::Image> playerHPFill;

 protected:
  void OnStart() override;

 private:
  void OnHPChange(int change);
};
