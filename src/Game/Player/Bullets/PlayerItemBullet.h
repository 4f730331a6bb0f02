#pragma once

#include "Game/Menu/Hangar/AdvancedKind.h"
#include "Game/Player/Bullets/FriendlyBullet.h"

/// A bullet of an advanced weapon. In the hangar's preview it does not look for the picture's edge.
class PlayerItemBullet : public FriendlyBullet {
 public:
  static void Describe(Engine::Schema<PlayerItemBullet>& schema);

  AdvancedKind type = AdvancedKind::Basic;

 protected:
  void OnWake() override;
  void OnUpdate() override;

 private:
  float UpgradedPower() const;
  void ExtendFlame();

  bool _isInMenuScene = false;
};
