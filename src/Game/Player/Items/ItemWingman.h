#pragma once

#include "Game/Corvane/Core/CrvItem.h"

/// A pick-up that falls straight down, and is collected as soon as it touches the plane's collection circle.
class ItemWingman : public Corvane::CrvItem {
 public:
  static void Describe(Engine::Schema<ItemWingman>& schema);

  void OnTriggerEnter(Engine::Collider& other) override;

  float speed = 0;

 protected:
  void OnUpdate() override { Owner().Translate({0, -speed * Engine::Time::Delta()}); }
};
