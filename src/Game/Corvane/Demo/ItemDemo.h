#pragma once

#include "Game/Player/Items/ItemStars.h"

namespace Corvane::Demo {

/// The kit's sample coin. It needs no dead zone: it leaves as soon as it has fallen out of the picture.
class ItemDemo : public ItemStars {
 public:
  void OnTriggerEnter(Engine::Collider& other) override;

 protected:
  void OnUpdate() override;
};

}  // namespace Corvane::Demo
