/*
 * Runs the page around the upgrade tabs. The weapon previews get the clips of the chosen aircraft
 * at the start and again at each change of aircraft. The gift hangs on one saved flag, which is 0
 * until the claim sets it to 1; both the opening of the popup and the claim itself check it. From
 * the popup for missing modules, the player can go to the shop's module tab or simply close it.
 */
#include "Game/Menu/Hangar/Advanced/MenuAdvancedUpgrade.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/AnimatedView.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/AirCraftHandler.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Menu/Hangar/Advanced/AdvancedUpgradeUITab.h"
#include "Game/Menu/Navigation/ScrollMenuManager.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Game/Menu/ShowPopUpChoose.h"

using Vuzad::Data::AirCraftHandler;

namespace {

// In seconds. The saved flag is checked both before this wait and after it.
constexpr float kGiftDelay = 1;

}  // namespace

REGISTER_COMPONENT(MenuAdvancedUpgrade);

void MenuAdvancedUpgrade::Describe(Engine::Schema<MenuAdvancedUpgrade>& schema) {
  using Self = MenuAdvancedUpgrade;
  schema.Field("previewWeapons", &Self::previewWeapons);
  schema.Field("showPopupChoose", &Self::showPopupChoose).Required();
  schema.Field("popupNotEnoughModule", &Self::popupNotEnoughModule).Required();
  schema.Field("popupNotEnoughGem", &Self::popupNotEnoughGem).Required();
  schema.Field("popupRewardFirstTimeAdvanced", &Self::popupRewardFirstTimeAdvanced).Required();
  schema.Field("textRewardGem", &Self::textRewardGem).Required();
  schema.Field("textRewardModule", &Self::textRewardModule).Required();
  schema.Field("animators", &Self::animators);
  schema.Field("rewardGem", &Self::rewardGem);
  schema.Field("rewardModule", &Self::rewardModule);
  schema.Field("listAdvancedTab", &Self::listAdvancedTab);
  schema.Operation("ActivePreviewObjects", &Self::ActivePreviewObjects);
  schema.Operation("UnactivePreviewObjects", &Self::UnactivePreviewObjects);
  schema.Operation("ShowPopupIfFirstTime", &Self::ShowPopupIfFirstTime);
  schema.Operation("ClaimFirstTimeAdvancedReward", &Self::ClaimFirstTimeAdvancedReward);
  schema.Operation("GoShopTabModule", &Self::GoShopTabModule);
  schema.Operation("DeactivePopUpNotEnoughModule", &Self::DeactivePopUpNotEnoughModule);
}

void MenuAdvancedUpgrade::OnStart() {
  // The texts show the same two fields that ClaimFirstTimeAdvancedReward pays out, so the promise
  // and the gift agree.
  textRewardGem->SetNumber(rewardGem);
  textRewardModule->SetNumber(rewardModule);
  ApplyAircraftAnimator();
  // The direct call above serves the aircraft chosen already; the event serves later choices.
  AirCraftHandler::OnCurrentAircraftChange.Subscribe(this, &MenuAdvancedUpgrade::ApplyAircraftAnimator);
}

void MenuAdvancedUpgrade::ApplyAircraftAnimator() {
  const int current = AirCraftHandler::Instance()->GetChoosingAirCraft();
  // An aircraft without clips of its own leaves the previews as they are: with 3 sets, aircraft 2
  // takes the last one and aircraft 3 changes nothing.
  if (current >= std::ssize(animators)) return;
  for (const Engine::Ref<Engine::Object>& preview : previewWeapons) {
    // Inactive children are searched too, because the previews may be hidden by
    // UnactivePreviewObjects when the aircraft changes, and must have the right clips when they
    // are shown again.
    if (const auto animator = preview->GetInChildren<Engine::Animator>(Engine::Search::IncludeInactive)) {
      animator->SetClips(animators[current]);
    }
  }
}

void MenuAdvancedUpgrade::ShowPreviews(bool shown) {
  for (const Engine::Ref<Engine::Object>& preview : previewWeapons) preview->SetActive(shown);
}

void MenuAdvancedUpgrade::ActivePreviewObjects() { ShowPreviews(true); }
void MenuAdvancedUpgrade::UnactivePreviewObjects() { ShowPreviews(false); }

void MenuAdvancedUpgrade::ShowPopupIfFirstTime() {
  if (ClientDataCache::Menu_AdvancedUpgrade_First_Time() != 0) return;
  Engine::DelayedCall(this, kGiftDelay, [this] {
    // The player may have claimed it, or swiped away, within the second.
    if (ClientDataCache::Menu_AdvancedUpgrade_First_Time() != 0) return;
    KivManager::Instance()->OpenPopup(popupRewardFirstTimeAdvanced);
  });
}

void MenuAdvancedUpgrade::ClaimFirstTimeAdvancedReward() {
  SoundBase::Play(&SoundBase::Click);
  KivManager::Instance()->EscIsBack = true;
  // Stored first, so that however often the button is pressed, the gift is paid once.
  if (ClientDataCache::Menu_AdvancedUpgrade_First_Time() != 0) return;
  // The flag is written before the wallet is touched, so a second call that comes after this line
  // finds it set and pays nothing.
  ClientDataCache::SetMenu_AdvancedUpgrade_First_Time(1);
  const auto wallet = Vuzad::Data::GameUnit::Instance();
  wallet->AddGem(rewardGem);
  wallet->AddModule(rewardModule);
  KivManager::Instance()->ClosePopup(popupRewardFirstTimeAdvanced);
}

void MenuAdvancedUpgrade::GoShopTabModule() {
  const auto menu = KivManager::Instance();
  // Having no active menu counts as being elsewhere than the shop, and the test for it must stay
  // first, since the name is read through that menu.
  if (!menu->CurActiveMenu || menu->CurActiveMenu->Owner().Name() != kShopPage) menu->ForceToBack = true;
  menu->OpenMenu(kShopPage);
  showPopupChoose->TypePackShop(ShowPopUpChoose::kModuleTab);
  ScrollMenuManager::Instance()->SetScrollMenuWhenGoToShop();
  SoundBase::Play(&SoundBase::Click);
}

void MenuAdvancedUpgrade::DeactivePopUpNotEnoughModule() {
  KivManager::Instance()->ClosePopup(popupNotEnoughModule);
  SoundBase::Play(&SoundBase::Click);
}
