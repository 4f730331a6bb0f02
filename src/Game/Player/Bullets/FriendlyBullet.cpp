/*
 * Bursts on anything tagged Item, leaves other contacts to CrvBullet, and tells subclasses whether
 * the scene is a showcase.
 */
#include "Game/Player/Bullets/FriendlyBullet.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Scenes.h"

void FriendlyBullet::OnTriggerEnter(Engine::Collider& other) {
  if (other.HasTag("Item")) return Explosion();
  CrvBullet::OnTriggerEnter(other);
}

bool FriendlyBullet::InShowcase() {
  const std::string& scene = Engine::Scenes::ActiveName();
  return scene == "Demo" || scene == "Choithu";
}
