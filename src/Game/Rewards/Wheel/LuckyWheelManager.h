#pragma once

#include <vector>

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Image;
class Text;
class PrizeWheel;
class Popup;
}  // namespace Engine

/// The lucky wheel's prizes, read from the spin table onto the wheel's slots, and their payout.
class LuckyWheelManager : public Engine::Component {
 public:
  enum class SpinReward { Gems, Modules };

  struct SpinRewardData {
    SpinReward typeReward = SpinReward::Gems;
    int values = 0;
  };

  static void Describe(Engine::Schema<LuckyWheelManager>& schema);

  void CollectReward(int index);
  void OnClickCloseLuckyWheel();

  std::vector<Engine::Sprite> listImageReward;
  std::vector<Engine::Ref<Engine::Object>> listRewardElement;
  std::vector<SpinRewardData> data;
  Engine::Ref<Engine::PrizeWheel> _Game;
  int indexRewardLucky = 0;
  Engine::Ref<Engine::Popup> popupRewardSpin;
  Engine::Ref<Engine::Image> iconRewardSpin;
  Engine::Ref<Engine::Text> textRewardSpin;
  /// The prize's tile, in the colour that the game gives its kind everywhere: violet for gems, blue for modules.
  Engine::Ref<Engine::Image> tileRewardSpin;
  Engine::Sprite tileGems, tileModules;

 protected:
  void OnStart() override;
};
