#pragma once

#include "Engine/Scene/Component.h"

/// The older shop: one panel, kept across scenes.
class Shop : public Engine::Component {
 public:
  static inline Engine::Ref<Shop> instance;

  static void Describe(Engine::Schema<Shop>& schema);

  void BtnShop();
  void BtnExitShop();

  Engine::Ref<Engine::Object> ShopGame;

 protected:
  void OnWake() override;
};
