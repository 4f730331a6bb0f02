#pragma once

#include <string>

#include "Engine/Scene/Component.h"

/// The edge of the hangar's previews, where their bullets leave.
class DestroyBulletPlayer : public Engine::Component {
 public:
  static void Describe(Engine::Schema<DestroyBulletPlayer>& schema);

  void OnTriggerEnter(Engine::Collider& other) override;

  std::string tagBulletPlayer = "PlayerBullet";
};
