#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

/// Lets go of a bullet that flies by itself, such as a missile, at intervals while the player is in control.
class GunShoot : public Engine::Component {
 public:
  static void Describe(Engine::Schema<GunShoot>& schema);

  void Shoot();

  /// The bullet.
  Engine::Template Dan;
  // Seconds to the first shot, and between shots.
  float TimeWaitShoot = 5;
  float TimeRepeat = 5;

 protected:
  void OnEnable() override;
};
