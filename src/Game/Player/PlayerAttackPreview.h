#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Menu/Hangar/AdvancedKind.h"

namespace Engine {
class ShotController;
}

/// The live preview of an advanced weapon on the weapons page: it fires the pattern of the weapon's current rank, and
/// changes pattern when a purchase reaches a new rank.
class PlayerAttackPreview : public Engine::Component {
 public:
  /// The rocket blast's new radius, raised when the rocket preview shows an upgrade.
  static inline Engine::Event<float> OnChange;

  static void Describe(Engine::Schema<PlayerAttackPreview>& schema);

  void UpgradeBullet();

  AdvancedKind type = AdvancedKind::Focus;
  /// One for each rank.
  std::vector<Engine::Ref<Engine::ShotController>> controls;
  int controlLength = 0;
  int lvBullet = 0;
  Engine::Ref<Engine::ShotController> shot;
  Engine::Ref<Engine::Object> fxItem;

 protected:
  void OnEnable() override;
  void OnStart() override;

 private:
  int ClampedRank() const;
  void Fire() const;
  Engine::Routine FireAfterSettling();
  Engine::Routine ChangePattern();
};
