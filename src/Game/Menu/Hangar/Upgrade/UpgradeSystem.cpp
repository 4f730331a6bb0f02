/*
 * Handles the clicks of the upgrade view: the popups for missing gems or gold, the ways from them
 * to the shop, the wingman panel, going back, and a gift of gems that is paid once. Most handlers
 * are thin, passing the request to KivManager, popupChooseScript or StepBarSelectPlane and playing
 * the click sound. The gift takes two steps that share the saved First_Time_Free_Gems flag and
 * KivManager's EscIsBack: ShowPopupIfFirstTime clears EscIsBack and opens the popup after a delay,
 * then AddFreeGem sets the flag, restores EscIsBack, closes the popup and pays.
 */
#include "Game/Menu/Hangar/Upgrade/UpgradeSystem.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/AnimatedView.h"
#include "Game/Analytics/FirebaseLogger.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Menu/Hangar/StepBarSelectPlane.h"
#include "Game/Menu/Hangar/Upgrade/WingmanPanel.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Game/Menu/ShowPopUpChoose.h"

namespace {

constexpr float kGiftDelay = 1;
constexpr int kSettleFrames = 3;

}  // namespace

namespace NewUI {

REGISTER_COMPONENT(UpgradeSystem);

void UpgradeSystem::Describe(Engine::Schema<UpgradeSystem>& schema) {
  using Self = UpgradeSystem;
  schema.Field("popupChooseScript", &Self::popupChooseScript);
  schema.Field("sprIndexStar", &Self::sprIndexStar).Required();
  schema.Field("sprIconGem", &Self::sprIconGem).Required();
  schema.Field("sprIconStar", &Self::sprIconStar).Required();
  schema.Field("popupNotEnoughGem", &Self::popupNotEnoughGem).Required();
  schema.Field("popupNotEnoughGold", &Self::popupNotEnoughGold).Required();
  schema.Field("popupRewardFirstTimeFreeGem", &Self::popupRewardFirstTimeFreeGem).Required();
  schema.Field("wingManPanel", &Self::wingManPanel).Required();
  schema.Field("btnWingmanButtons", &Self::btnWingmanButtons);
  schema.Operation("ActivePopUpNotEnoughMoney", &Self::ActivePopUpNotEnoughMoney);
  schema.Operation("DeactivePopUpNotEnoughGem", &Self::DeactivePopUpNotEnoughGem);
  schema.Operation("DeactivePopUpNotEnoughGold", &Self::DeactivePopUpNotEnoughGold);
  schema.Operation("OpenShopGemByPopup", &Self::OpenShopGemByPopup);
  schema.Operation("OpenShopGoldByPopup", &Self::OpenShopGoldByPopup);
  schema.Operation("OnClickOpenWingManPanel", &Self::OnClickOpenWingManPanel);
  schema.Operation("CloseGroupUpgrade", &Self::CloseGroupUpgrade);
  schema.Operation("OnClickButtonBack", &Self::OnClickButtonBack);
  schema.Operation("ScrollToPlaneSaveUnlock", &Self::ScrollToPlaneSaveUnlock);
  schema.Operation("ShowPopupIfFirstTime", &Self::ShowPopupIfFirstTime);
  schema.Operation("AddFreeGem", &Self::AddFreeGem);
  schema.Operation("PlaySoundClick", &Self::PlaySoundClick);
}

void UpgradeSystem::OnStart() { Run(CollectGarbage()); }

Engine::Routine UpgradeSystem::CollectGarbage() {
  // Nothing to collect here; the pause of a few frames is all that is left of it.
  for (int i = 0; i < kSettleFrames; ++i) co_await Engine::EndOfFrame();
}

// WingmanPanel comes here with kNotEnoughGems when the wallet holds less than the wingman's price.
void UpgradeSystem::ActivePopUpNotEnoughMoney(int kind) {
  if (kind == kNotEnoughGems) {
    KivManager::Instance()->OpenPopup(popupNotEnoughGem);
  } else if (kind == kNotEnoughGold) {
    KivManager::Instance()->OpenPopup(popupNotEnoughGold);
  }
}

void UpgradeSystem::DeactivePopUpNotEnoughGem() {
  KivManager::Instance()->ClosePopup(popupNotEnoughGem);
  PlaySoundClick();
}

void UpgradeSystem::DeactivePopUpNotEnoughGold() {
  KivManager::Instance()->ClosePopup(popupNotEnoughGold);
  PlaySoundClick();
}

void UpgradeSystem::OpenShopGemByPopup() {
  popupChooseScript->ButtonAddGem();
  // Both ways to the shop log this same name, so the event alone does not tell gems from gold.
  FirebaseLogger::LogButtonClick("Menu", "Open_Shop_From_UI_Upgrade");
  PlaySoundClick();
}

void UpgradeSystem::OpenShopGoldByPopup() {
  popupChooseScript->ButtonAddStar();
  FirebaseLogger::LogButtonClick("Menu", "Open_Shop_From_UI_Upgrade");
  PlaySoundClick();
}

void UpgradeSystem::OnClickOpenWingManPanel() {
  // The Popup is looked up on the panel's own object, so the two components have to stay on one
  // object.
  KivManager::Instance()->OpenPopup(wingManPanel->Owner().Get<Engine::Popup>());
  PlaySoundClick();
}

// `active` speaks of the buttons, and the wingmen in the display get the opposite: (2, true) shows
// the buttons and hides the wingmen of aircraft 2, while (2, false) hides the buttons and shows
// them.
void UpgradeSystem::ButtonWingmanStatus(int indexPlane, bool active) {
  for (const Engine::Ref<Engine::Object>& button : btnWingmanButtons) button->SetActive(active);
  wingManPanel->UpdateWingmanStatus(indexPlane, !active);
}

void UpgradeSystem::CloseGroupUpgrade() {
  KivManager::Instance()->Back();
  PlaySoundClick();
}

void UpgradeSystem::OnClickButtonBack() {
  KivManager::Instance()->Back();
  PlaySoundClick();
}

void UpgradeSystem::ScrollToPlaneSaveUnlock() {
  // Cleared before the call, so that OpenSelectPlane already runs with it false.
  StepBarSelectPlane::isTryPlayGame = false;
  StepBarSelectPlane::Instance()->OpenSelectPlane(-1);
}

void UpgradeSystem::ShowPopupIfFirstTime() {
  // The flag is only read here and is written when the gift is taken, so a player who leaves
  // without taking it is offered it again at the next call.
  if (ClientDataCache::First_Time_Free_Gems() != 0) return;
  // Switched off at once and not when the popup opens, so the wait of kGiftDelay is covered too.
  // AddFreeGem switches it on again.
  KivManager::Instance()->EscIsBack = false;
  Engine::DelayedCall(this, kGiftDelay, [this] { KivManager::Instance()->OpenPopup(popupRewardFirstTimeFreeGem); });
}

void UpgradeSystem::AddFreeGem(int amount) {
  // Played before the check, so a repeated press still clicks but changes neither the popup,
  // EscIsBack nor the gems.
  PlaySoundClick();
  // Stored first, so that however often the button is pressed, the gift is paid once.
  if (ClientDataCache::First_Time_Free_Gems() != 0) return;
  ClientDataCache::SetFirst_Time_Free_Gems(1);
  KivManager::Instance()->EscIsBack = true;
  KivManager::Instance()->ClosePopup(popupRewardFirstTimeFreeGem);
  Vuzad::Data::GameUnit::Instance()->AddGem(amount);
}

void UpgradeSystem::PlaySoundClick() { SoundBase::Play(&SoundBase::Click); }

}  // namespace NewUI
