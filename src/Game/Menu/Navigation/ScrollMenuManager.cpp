#include "Game/Menu/Navigation/ScrollMenuManager.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/AnimatedView.h"
#include "Engine/UI/PageSnap.h"
#include "Game/Menu/Hangar/Advanced/MenuAdvancedUpgrade.h"
#include "Game/Menu/Navigation/ButtonPlay.h"
#include "Game/Menu/Navigation/NavManager.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Game/Menu/Popups/KivPopupStack.h"
#include "Game/Menu/ShowPopUpChoose.h"
#include "Game/Rewards/Supplies/UISupplies.h"

namespace {

constexpr float kPageWidth = 720;

}  // namespace

REGISTER_COMPONENT(ScrollMenuManager);

void ScrollMenuManager::Describe(Engine::Schema<ScrollMenuManager>& schema) {
  using Self = ScrollMenuManager;
  schema.Field("horizontalScrollSnap", &Self::horizontalScrollSnap).Required();
  schema.Field("scrollViewMenu", &Self::scrollViewMenu).Required();
  schema.Field("contentScrollViewRectTransform", &Self::contentScrollViewRectTransform).Required();
  schema.Field("menus", &Self::menus).Required();
  schema.Field("showPopupChoose", &Self::showPopupChoose).Required();
  schema.Field("uiSupplies", &Self::uiSupplies);
  schema.Field("pagesLayer", &Self::pagesLayer).Required();
  schema.Field("menuAdvancedUpgrade", &Self::menuAdvancedUpgrade);
  schema.Operation("GoToScreenIndex", &Self::GoToScreenIndex);
  schema.Operation("ChangeNavItemByHorizontalSnap", &Self::ChangeNavItemByHorizontalSnap);
  schema.Operation("EnableScrollRectMenu", &Self::EnableScrollRectMenu);
  schema.Operation("DisableScrollRectMenu", &Self::DisableScrollRectMenu);
  schema.Operation("SetActiveScrollMenu", &Self::SetActiveScrollMenu);
  schema.Operation("DeactiveScrollMenuWhenGoToUISelectMap", &Self::DeactiveScrollMenuWhenGoToUISelectMap);
  schema.Operation("DefaultMenuShopWhenSwitchMenu", &Self::DefaultMenuShopWhenSwitchMenu);
  schema.Operation("DefaultMenuSupplyWhenSwitchMenu", &Self::DefaultMenuSupplyWhenSwitchMenu);
}

void ScrollMenuManager::GoToScreenIndex(int index) {
  horizontalScrollSnap->GoToPage(index);
  KivManager::Instance()->OpenMenu(menus.at(index));
  KivManager::Instance()->ForceToBack = false;
}

void ScrollMenuManager::ChangeNavItemByHorizontalSnap() {
  const int page = horizontalScrollSnap->CurrentPage();
  if (page != kShop) PutPagesBehindPopups();
  NavManager::Instance()->SetUIButtonClicked(page);
  KivManager::Instance()->OpenMenu(menus.at(page));
  if (!menuAdvancedUpgrade) return;
  if (page == kAdvancedWeapons) {
    menuAdvancedUpgrade->ActivePreviewObjects();
    menuAdvancedUpgrade->ShowPopupIfFirstTime();
  } else {
    menuAdvancedUpgrade->UnactivePreviewObjects();
  }
}

bool ScrollMenuManager::CheckGoToShopFromPopup() const { return KivPopupStack::Instance()->OpenCount() > 0; }

void ScrollMenuManager::SetScrollMenuWhenGoToShop() {
  SetActiveScrollMenu(true);
  if (CheckGoToShopFromPopup()) {
    pagesLayer->BringToFront();
    DisableScrollRectMenu();
    GoToShopInstantly();
  } else {
    EnableScrollRectMenu();
    NavManager::Instance()->BtnFuncItemClicked(kShop);
  }
}

void ScrollMenuManager::SetScrollMenuWhenBack() {
  if (!KivManager::Instance()->IsShopOverPopups()) return;
  SetActiveScrollMenu(false);
  GoToHomeInstantly();
}

void ScrollMenuManager::GoToShopInstantly() { JumpTo(kShop); }
void ScrollMenuManager::GoToHomeInstantly() { JumpTo(kHome); }

void ScrollMenuManager::JumpTo(Page page) {
  contentScrollViewRectTransform->SetAnchoredPosition({-kPageWidth * static_cast<float>(page), 0});
  horizontalScrollSnap->GoToPage(page);
}

void ScrollMenuManager::PutPagesBehindPopups() {
  pagesLayer->SetSiblingIndex(0);
  EnableScrollRectMenu();
}

void ScrollMenuManager::EnableScrollRectMenu() { horizontalScrollSnap->draggable = true; }
void ScrollMenuManager::DisableScrollRectMenu() { horizontalScrollSnap->draggable = false; }
void ScrollMenuManager::SetActiveScrollMenu(bool active) { scrollViewMenu->SetActive(active); }

void ScrollMenuManager::DeactiveScrollMenuWhenGoToUISelectMap() {
  const Engine::Ref<Engine::Popup> popup = KivManager::Instance()->CurActivePopup;
  const bool onMap = CheckGoToShopFromPopup() && popup && popup->Owner().Name() == ButtonPlay::kMapPopup;
  SetActiveScrollMenu(!onMap);
}

void ScrollMenuManager::DefaultMenuShopWhenSwitchMenu() {
  if (horizontalScrollSnap->CurrentPage() != kShop) showPopupChoose->TypePackShop(ShowPopUpChoose::kDefaultTab);
}

void ScrollMenuManager::DefaultMenuSupplyWhenSwitchMenu() {
  if (uiSupplies && horizontalScrollSnap->CurrentPage() != kSupplies) uiSupplies->OnClickTabFreeGift();
}
