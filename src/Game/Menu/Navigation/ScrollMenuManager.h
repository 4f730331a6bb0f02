#pragma once

#include <vector>

#include "Game/Foundation/Singletons/CrvSingleton.h"

namespace Engine {
class Menu;
class PageSnap;
class RectTransform;
}  // namespace Engine
class MenuAdvancedUpgrade;
class ShowPopUpChoose;
class UISupplies;

/// Keeps the swipe view, the current page and the navigation bar in step, and shows the shop over an open popup.
class ScrollMenuManager : public Corvane::CrvSingleton<ScrollMenuManager> {
 public:
  /// Also the index of a page's navigation item.
  enum Page { kShop, kSupplies, kHome, kAdvancedWeapons };

  static void Describe(Engine::Schema<ScrollMenuManager>& schema);

  void GoToScreenIndex(int index);
  /// The swipe view has come to another page.
  void ChangeNavItemByHorizontalSnap();

  /// Whether a popup is open.
  bool CheckGoToShopFromPopup() const;
  /// To be called after a shortcut has opened the shop page.
  void SetScrollMenuWhenGoToShop();
  void SetScrollMenuWhenBack();
  void GoToShopInstantly();
  void GoToHomeInstantly();

  void EnableScrollRectMenu();
  void DisableScrollRectMenu();
  void SetActiveScrollMenu(bool active);
  void DeactiveScrollMenuWhenGoToUISelectMap();

  // A page that has been left returns to its first tab.
  void DefaultMenuShopWhenSwitchMenu();
  void DefaultMenuSupplyWhenSwitchMenu();

  Engine::Ref<Engine::PageSnap> horizontalScrollSnap;
  Engine::Ref<Engine::Object> scrollViewMenu;
  Engine::Ref<Engine::RectTransform> contentScrollViewRectTransform;
  std::vector<Engine::Ref<Engine::Menu>> menus;
  Engine::Ref<ShowPopUpChoose> showPopupChoose;
  Engine::Ref<UISupplies> uiSupplies;
  /// The swipe view with its bar. It is a sibling of the popups, so that it can come between them.
  Engine::Ref<Engine::Object> pagesLayer;
  /// Its previews fly only while its page is shown.
  Engine::Ref<MenuAdvancedUpgrade> menuAdvancedUpgrade;

 private:
  void JumpTo(Page page);
  void PutPagesBehindPopups();
};
