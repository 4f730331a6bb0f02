#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Foundation/Data/AirCraftInfo.h"

namespace Engine {
class Image;
class Popup;
class Text;
}  // namespace Engine

/// The popup that sells the current aircraft's wingman, for gems or for wingman crafts as its table row says.
class WingmanPanel : public Engine::Component {
 public:
  static void Describe(Engine::Schema<WingmanPanel>& schema);

  void OnClickBuyWingmanByGem();
  void OnClickBuyWingmanByCraftItem();
  /// Shows or hides the wingmen beside aircraft `indexWingman` in the hangar display.
  void UpdateWingmanStatus(int indexWingman, bool active);
  void UpdateBarUpgrade();
  void PlaySoundClick();

  int buy_wingman_gems = 0;
  int buy_wingman_crafts = 0;
  std::vector<Engine::Ref<Engine::Image>> listArtWingman;
  Engine::Ref<Engine::Object> contentPlane;
  Engine::Ref<Engine::Image> wingmanA, wingmanB;
  Engine::Ref<Engine::Text> wingmanName;
  Engine::Ref<Engine::Object> btnBuyWingmanGem, btnBuyWingmanCraft;
  Engine::Ref<Engine::Object> btnShowWingmanA, btnShowWingmanB;
  Vuzad::Data::AirCraftKind currentKind = Vuzad::Data::AirCraftKind::F38Lighting;
  Engine::Ref<Engine::Popup> popupUnlockAircraftBeforeWingman;

 protected:
  void OnEnable() override;

 private:
  int Index() const { return static_cast<int>(currentKind); }
  /// The aircraft has to be owned first. Says so, and gives false, when it is not.
  bool CheckAircraftOwned() const;
  void ShowOwned();
};
