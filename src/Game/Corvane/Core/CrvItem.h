#pragma once

#include "Engine/Scene/Component.h"

namespace Corvane {

enum class ItemType { Star, PowerUp, Weapon, Gem, SpecialItem };

/// Something that the plane can collect. The plane's state applies it by its kind and value.
class CrvItem : public Engine::Component {
 public:
  /// The names of the plane's two colliders for pick-ups: the wide circle that attracts, and the one that collects.
  static constexpr std::string_view kItemCheck = "ItemCheck";
  static constexpr std::string_view kBulletCheck = "BulletCheck";
  static constexpr float kPickUpVolume = 0.4f;

  static void Describe(Engine::Schema<CrvItem>& schema);

  /// Does nothing unless "ItemPool" spawned it.
  virtual void Despawn();
  virtual void OnItemHitPlayer();

  ItemType itemType = ItemType::Star;
  int value = 0;
};

}  // namespace Corvane
