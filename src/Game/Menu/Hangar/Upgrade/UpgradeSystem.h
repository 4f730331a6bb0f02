#pragma once

#include <vector>

#include "Engine/Render/Sprite.h"
#include "Game/Foundation/Singletons/CrvSingleton.h"

namespace Engine {
class Popup;
}
class ShowPopUpChoose;
class WingmanPanel;

namespace NewUI {

/// The upgrade view's controller: the shared not-enough popups and their ways to the shop, the wingman buttons, and
/// the gems that a new player is given before the first upgrade.
class UpgradeSystem : public Corvane::CrvSingleton<UpgradeSystem> {
 public:
  static constexpr int kNotEnoughGold = 0;
  static constexpr int kNotEnoughGems = 1;

  static void Describe(Engine::Schema<UpgradeSystem>& schema);

  /// 1 for gems, 0 for gold; anything else does nothing.
  void ActivePopUpNotEnoughMoney(int kind);
  void DeactivePopUpNotEnoughGem();
  void DeactivePopUpNotEnoughGold();
  void OpenShopGemByPopup();
  void OpenShopGoldByPopup();
  void OnClickOpenWingManPanel();
  void ButtonWingmanStatus(int indexPlane, bool active);
  void CloseGroupUpgrade();
  void OnClickButtonBack();
  void ScrollToPlaneSaveUnlock();
  void ShowPopupIfFirstTime();
  void AddFreeGem(int amount);
  void PlaySoundClick();

  Engine::Ref<ShowPopUpChoose> popupChooseScript;
  Engine::Sprite sprIndexStar, sprIconGem, sprIconStar;
  Engine::Ref<Engine::Popup> popupNotEnoughGem, popupNotEnoughGold, popupRewardFirstTimeFreeGem;
  Engine::Ref<WingmanPanel> wingManPanel;
  std::vector<Engine::Ref<Engine::Object>> btnWingmanButtons;

 protected:
  void OnStart() override;

 private:
  Engine::Routine CollectGarbage();
};

}  // namespace NewUI
