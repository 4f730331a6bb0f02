#pragma once

#include <string>
#include <vector>

#include "Game/Foundation/Singletons/CrvSingleton.h"

namespace Engine {
class Menu;
class Popup;
class SideMenu;
}  // namespace Engine

/// Opens and closes the menu scene's pages, popups and side menus, by object or by name, and answers the back key.
class KivManager : public Corvane::CrvSingleton<KivManager> {
 public:
  static constexpr char kShopPage[] = "MenuShop";

  static void Describe(Engine::Schema<KivManager>& schema);

  void OpenMenu(const std::string& name);
  void OpenMenu(Engine::Ref<Engine::Menu> menu);
  void NextMenu();
  bool IsOnShopPage() const;
  /// The shop page was reached from over a popup and covers it.
  bool IsShopOverPopups() const;

  void OpenSideMenu(const std::string& name);
  void OpenSideMenu(Engine::Ref<Engine::SideMenu> menu);
  void CloseSideMenu();

  void OpenPopup(const std::string& name);
  void OpenPopup(Engine::Ref<Engine::Popup> popup);
  void ClosePopup(const std::string& name);
  void ClosePopup(Engine::Ref<Engine::Popup> popup);
  void ClosePopup() { Back(); }
  void ClearAllPopUpStack();
  /// In place of the top popup.
  void OpenLastPopup(Engine::Ref<Engine::Popup> popup);
  /// In place of all popups.
  void OpenPopupOnlyScreen(Engine::Ref<Engine::Popup> popup);

  /// Closes the top popup, or else the side menu, or else returns to the previous page.
  void Back();
  /// Leaves a shop that was reached from over a popup, and closes no popup.
  void ForceBack();

  // These collect what the scene's canvases hold, shown or not.
  void GetAllHolders();
  void GetAllMenus();
  void GetAllPopups();
  void GetAllSideMenus();

  bool AutoFindHolders = true;
  std::vector<Engine::Ref<Engine::Menu>> AllMenus;
  Engine::Ref<Engine::Menu> CurActiveMenu;
  bool AnimateFirstMenuAtStart = false;
  std::vector<Engine::Ref<Engine::Popup>> AllPopups;
  /// The popup opened last.
  Engine::Ref<Engine::Popup> CurActivePopup;
  std::vector<Engine::Ref<Engine::SideMenu>> AllSideMenus;
  Engine::Ref<Engine::SideMenu> CurActiveSideMenu;
  /// Screens switch it off while they run something that must not be interrupted. It does not hold the back key that
  /// leaves a shop reached from over a popup, which closes nothing.
  bool EscIsBack = true;
  bool DisableBack = false;
  /// The next back key runs `ForceBack`.
  bool ForceToBack = false;

 protected:
  void OnWake() override { SetupKivManager(); }

 private:
  void OnUpdate() override;

  void SetupKivManager();
  void ShowFirstPage();
  void ReturnToPreviousPage();
};
