#pragma once

#include <vector>

#include "Engine/Render/Sprite.h"
#include "Game/Foundation/Singletons/CrvSingleton.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

/// The icon and the time left of a weapon picked up in a match.
class BulletManagerPVP : public Corvane::CrvSingleton<BulletManagerPVP> {
 public:
  static void Describe(Engine::Schema<BulletManagerPVP>& schema);

  /// Follows the aircraft now flying; again after the backup arrives.
  void SetupBulletChange();

  /// By bullet level.
  std::vector<Engine::Sprite> listIconItems;
  Engine::Ref<Engine::Image> itemIcon;
  Engine::Ref<Engine::Text> textItemCooldown;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void OnBulletLevelChange(int level);
  void ShowWeapon(bool shown);

  float _timeItemCooldown = 0;  // seconds
  float _itemActiveTime = 0;
};
