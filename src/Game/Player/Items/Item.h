#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Time/Tween.h"
#include "Game/Corvane/Core/CrvItem.h"

namespace Engine {
class Animator;
class Image;
}  // namespace Engine

/// The power-up box. It sinks, hops when the player's bullets hit it, and offers its next item every few hits.
class Item : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Item>& schema);

  virtual void Despawn();
  int CurrentItem() const { return currentItem; }

  void OnTriggerEnter(Engine::Collider& other) override;

  std::string playerBulletTag = "PlayerBullet";
  /// The name of the plane's collecting collider.
  std::string bulletCheckTag{Corvane::CrvItem::kBulletCheck};
  float speed = 0;
  int numberBulletToChangeItem = 0;
  /// The length of a hop, during which hits do not count.
  float cooldownTime = 0.1f;
  /// Shows the offer through its parameter "Index".
  Engine::Ref<Engine::Animator> animator;
  /// The ring that shows the hits left.
  Engine::Ref<Engine::Image> vongtrong;
  std::vector<Engine::Ref<Corvane::CrvItem>> listItem;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  void Offer(int index);
  void TakeHit();

  int countBullet = 0;
  int currentItem = 0;
  bool onCooldown = false;
  Engine::Tween hop_;
};
