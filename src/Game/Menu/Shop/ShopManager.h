#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

/// The shop's exchange rows: gems for gold, and gems for modules, as the shop's tables price them.
class ShopManager : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ShopManager>& schema);

  void ExchangeGemToStar(int index);
  void ExchangeGemToModule(int index);

  std::vector<Engine::Ref<Engine::Text>> stars, gems;
  std::vector<Engine::Ref<Engine::Text>> modules, gemToModules;
  Engine::Ref<Engine::Object> PopUpNotGem;
  Engine::Ref<Engine::Object> PopUpNotificationDoiGem;
  Engine::Ref<Engine::Text> StarReceived;
  Engine::Ref<Engine::Object> dialogNofticationExchangeModule;
  Engine::Ref<Engine::Text> moduleReceived;
  bool isSpawnUI = true;
  std::vector<Engine::Template> typeSpawnUIObj;
  std::vector<Engine::Ref<Engine::Object>> parrentStarSpawnUI;
  std::vector<Engine::Ref<Engine::RectTransform>> rectCloneStarSpawnUI;

 protected:
  void OnStart() override;
  void OnDisable() override;

 private:
  /// Spends the gems, or shows the shop's notice and gives false.
  bool PayGems(int gemNumber) const;
  void FlyGold(int index) const;
};
