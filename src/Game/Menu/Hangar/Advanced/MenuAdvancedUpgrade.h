#pragma once

#include <vector>

#include "Engine/Animation/Clip.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Popup;
class Text;
}  // namespace Engine
class AdvancedUpgradeUITab;
class ShowPopUpChoose;

/// The advanced weapons page: the live previews, which fly the current aircraft, the not-enough popups with their way
/// to the shop's modules, and the gift of a first visit.
class MenuAdvancedUpgrade : public Engine::Component {
 public:
  static constexpr char kShopPage[] = "MenuShop";

  static void Describe(Engine::Schema<MenuAdvancedUpgrade>& schema);

  void ActivePreviewObjects();
  void UnactivePreviewObjects();
  void ShowPopupIfFirstTime();
  void ClaimFirstTimeAdvancedReward();
  void GoShopTabModule();
  void DeactivePopUpNotEnoughModule();

  std::vector<Engine::Ref<Engine::Object>> previewWeapons;
  Engine::Ref<ShowPopUpChoose> showPopupChoose;
  Engine::Ref<Engine::Popup> popupNotEnoughModule, popupNotEnoughGem, popupRewardFirstTimeAdvanced;
  Engine::Ref<Engine::Text> textRewardGem, textRewardModule;
  /// One set of clips for each aircraft, that makes a preview fly it.
  std::vector<Engine::ClipSet> animators;
  int rewardGem = 100;
  int rewardModule = 300;
  std::vector<Engine::Ref<AdvancedUpgradeUITab>> listAdvancedTab;

 protected:
  void OnStart() override;

 private:
  void ApplyAircraftAnimator();
  void ShowPreviews(bool shown);
};
