#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

/// Gives a bullet the look of the chosen aircraft, which grows with every second rank of its gun.
class ChangeSpriteBulletPlayer : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ChangeSpriteBulletPlayer>& schema);

  /// Empty when there is none.
  Engine::Sprite GetSpriteBullet(const std::string& nameplane, const std::string& namebullet, int level) const;
  void Bullet();

  std::string nameBullet;
  /// Carries the `BulletPlayerSpritesData`.
  Engine::Template spritesData;

 protected:
  void OnWake() override;
  void OnStart() override;
};
