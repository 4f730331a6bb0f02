#pragma once

#include "Game/Corvane/Core/CrvItem.h"

/// What all coins share: once inside the plane's collection circle they fly to the plane, faster and faster.
class AttractedItem : public Corvane::CrvItem {
 public:
  void OnSpawned() override { goToPlayer = false; }
  void OnTriggerStay(Engine::Collider& other) override;
  void OnTriggerEnter(Engine::Collider& other) override;

  bool goToPlayer = false;
  float goToPlayerSpeed = 10;

 protected:
  void FlyToPlayer(float acceleration);
};
