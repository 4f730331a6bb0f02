#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Rewards/Boxes/BoxType.h"

namespace Engine {
class Text;
class Image;
class Button;
}  // namespace Engine

/// The info popup of one lucky box: what it can hold, and its open and buy buttons. In the free-gift tab it shows the
/// ads watched toward a free box instead of tickets.
class ChestInfo : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ChestInfo>& schema);

  void OnClickOpenBoxChestInfo();
  void OnClickBuyBoxChestInfo();

  BoxType type = BoxType::NormalBox;
  Engine::Ref<Engine::Text> title;
  Engine::Ref<Engine::Text> item1Range, item2Range, item3Range, item4Range;
  Engine::Ref<Engine::Text> progressContent;
  Engine::Ref<Engine::Image> progress;
  Engine::Ref<Engine::Object> buttonOpenChest, buttonPriceChest;
  Engine::Ref<Engine::Text> numberBoxLeft;
  std::vector<int> minCraftAircraftX, maxCraftAircraftX, minCraftWingmanX, maxCraftWingmanX;
  int _viewBoxSeen = 0;
  int _exchangeAds = 10;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnEnable() override;

 private:
  bool IsEpic() const { return type == BoxType::EpicBox; }
  int Tickets() const;
  void ShowCount();
  void ShowProgress();
  void RefreshButtons();
};
