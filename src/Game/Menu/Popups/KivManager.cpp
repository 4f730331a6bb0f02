/*
 * Keeps lists of pages, side menus and popups with a current entry for each, and switches between
 * them. On waking it fills the lists if asked and shows one page. After that the open calls look
 * an entry up by name or by object and show it, and a page or side menu also hides the one it
 * replaces. Opened popups go on `KivPopupStack` too, which decides what a back step closes. The
 * back key passes through `OnUpdate` to `Back` or `ForceBack`, as the flags allow.
 */
#include "Game/Menu/Popups/KivManager.h"

#include <algorithm>
#include <array>

#include "Engine/Core/Format.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/AnimatedView.h"
#include "Engine/UI/Canvas.h"
#include "Game/Menu/Navigation/NavManager.h"
#include "Game/Menu/Navigation/ScrollMenuManager.h"
#include "Game/Menu/Popups/KivPopupStack.h"

using Engine::Format;
using Engine::Menu;
using Engine::Popup;
using Engine::Ref;
using Engine::SideMenu;

namespace {

/// The pages that the back action can return to, by navigation item.
constexpr std::array<std::string_view, 3> kReturnPages = {KivManager::kShopPage, "MenuSupply", "MenuHome"};

template <class View>
std::vector<Ref<View>> FindOnCanvases() {
  std::vector<Ref<View>> views = Engine::Scenes::FindAll<View>(Engine::Search::IncludeInactive);
  // A view with no `Canvas` among its parents is dropped, so it cannot be opened by name after an
  // automatic search.
  std::erase_if(views, [](const Ref<View>& view) { return !view->Owner().template GetInParents<Engine::Canvas>(); });
  return views;
}

// The matcher holds only a view of `name`, so the string must outlive it. An empty reference does
// not match.
auto Named(std::string_view name) {
  return [name](const auto& view) { return view && view->Owner().Name() == name; };
}

auto Same(auto wanted) {
  return [wanted](const auto& view) { return view == wanted; };
}

void ReportEmptyElement() {
  Engine::Log::Error("Found an empty element in the menu's list, please make sure there's no empty elements");
}

// Stops at the first match: of two pages with one name, the earlier in `AllMenus` opens.
void ShowPage(KivManager& manager, std::string_view name, auto matches) {
  for (const Ref<Menu>& page : manager.AllMenus) {
    if (!page) {
      ReportEmptyElement();
    } else if (matches(page)) {
      const Ref<Menu> previous = manager.CurActiveMenu;
      page->Show();
      manager.CurActiveMenu = page;
      // Opening the current page again must not hide it, hence the comparison with the page just
      // shown.
      if (previous && previous != page) previous->Hide();
      return;
    }
  }
  Engine::Log::Error(Format(R"(There's no menu named "{0}" inside Menu Manager's "All Menus" list.)", name));
}

// Unlike `ShowPage`, this walks the whole list: each match is shown, and the last one becomes
// `CurActiveSideMenu`.
void ShowSideMenus(KivManager& manager, std::string_view name, auto matches) {
  const Ref<SideMenu> previous = manager.CurActiveSideMenu;
  bool found = false;
  for (const Ref<SideMenu>& menu : manager.AllSideMenus) {
    if (!menu) {
      ReportEmptyElement();
    } else if (matches(menu)) {
      menu->Show();
      manager.CurActiveSideMenu = menu;
      found = true;
    }
  }
  // Without a match `CurActiveSideMenu` still equals `previous`, so the open side menu stays and
  // only the error is logged.
  if (previous && previous != manager.CurActiveSideMenu) previous->Hide();
  if (found) return;
  Engine::Log::Error(Format(R"(There's no side menu named "{0}" inside Menu Manager's "All Side Menus" list.)", name));
}

// Gives an empty reference after logging, so the callers by name do nothing for an unknown popup.
// `action` only words the message.
Ref<Popup> FindPopup(const std::vector<Ref<Popup>>& popups, std::string_view name, std::string_view action) {
  if (const auto found = std::ranges::find_if(popups, Named(name)); found != popups.end()) return *found;
  Engine::Log::Error(Format(
      "{0} Pop-up faild. Couldn't find a pop-up with the name {1}. Please make sure its listed in the Pop-ups list.",
      action, name));
  return {};
}

}  // namespace

REGISTER_COMPONENT(KivManager);

void KivManager::Describe(Engine::Schema<KivManager>& schema) {
  using ByName = void (KivManager::*)(const std::string&);

  schema.Field("AutoFindHolders", &KivManager::AutoFindHolders);
  schema.Field("AllMenus", &KivManager::AllMenus);
  schema.Field("CurActiveMenu", &KivManager::CurActiveMenu);
  schema.Field("AnimateFirstMenuAtStart", &KivManager::AnimateFirstMenuAtStart);
  schema.Field("AllPopups", &KivManager::AllPopups);
  schema.Field("CurActivePopup", &KivManager::CurActivePopup);
  schema.Field("AllSideMenus", &KivManager::AllSideMenus);
  schema.Field("CurActiveSideMenu", &KivManager::CurActiveSideMenu);
  schema.Field("EscIsBack", &KivManager::EscIsBack);
  schema.Field("DisableBack", &KivManager::DisableBack);
  schema.Field("ForceToBack", &KivManager::ForceToBack);
  // The cast picks the overload that takes a name; `&KivManager::OpenMenu` alone would be
  // ambiguous.
  schema.Operation("OpenMenu", static_cast<ByName>(&KivManager::OpenMenu));
  schema.Operation("NextMenu", &KivManager::NextMenu);
  schema.Operation("OpenSideMenu", static_cast<ByName>(&KivManager::OpenSideMenu));
  schema.Operation("CloseSideMenu", &KivManager::CloseSideMenu);
  schema.Operation("OpenPopup", static_cast<ByName>(&KivManager::OpenPopup));
  schema.Operation("ClosePopup", static_cast<ByName>(&KivManager::ClosePopup));
  schema.Operation("ClearAllPopUpStack", &KivManager::ClearAllPopUpStack);
  schema.Operation("OpenLastPopup", &KivManager::OpenLastPopup);
  schema.Operation("OpenPopupOnlyScreen", &KivManager::OpenPopupOnlyScreen);
  schema.Operation("Back", &KivManager::Back);
  schema.Operation("ForceBack", &KivManager::ForceBack);
}

void KivManager::SetupKivManager() {
  if (AutoFindHolders) GetAllHolders();
  for (const Ref<Menu>& page : AllMenus) {
    if (!page) continue;
    // A page already set as current is kept; otherwise the first one in the list that is not empty
    // becomes current. The remaining pages are hidden at once.
    if (!CurActiveMenu) CurActiveMenu = page;
    page == CurActiveMenu ? ShowFirstPage() : page->ChangeVisibilityImmediate(false, true);
  }
}

void KivManager::ShowFirstPage() {
  // Hides the page at once, so that the change to visible below starts from the hidden state.
  if (AnimateFirstMenuAtStart) CurActiveMenu->ChangeVisibilityImmediate(false, true);
  CurActiveMenu->ChangeVisibility(true, CurActiveMenu->ignoreEventsOnInitialization);
}

void KivManager::GetAllHolders() {
  GetAllMenus();
  GetAllPopups();
  GetAllSideMenus();
}

void KivManager::GetAllMenus() { AllMenus = FindOnCanvases<Menu>(); }
void KivManager::GetAllPopups() { AllPopups = FindOnCanvases<Popup>(); }
void KivManager::GetAllSideMenus() { AllSideMenus = FindOnCanvases<SideMenu>(); }

void KivManager::OnUpdate() {
  if (!Engine::Input::BackWentDown()) return;
  if (EscIsBack) {
    // A pending `ForceToBack` takes this key press in place of `Back`.
    ForceToBack ? ForceBack() : Back();
  } else if (ForceToBack && IsShopOverPopups()) {
    // The switch protects a popup's reveal, and that popup is under the shop now, with the control that would switch
    // it on again. Leaving the shop closes nothing and brings the popup back in sight, so it is let through.
    ForceBack();
  }
}

bool KivManager::IsShopOverPopups() const { return IsOnShopPage() && KivPopupStack::Instance()->OpenCount() > 0; }

void KivManager::OpenMenu(const std::string& name) { ShowPage(*this, name, Named(name)); }
// Matches by identity, so pages that share a name are told apart; the name serves the error
// message only.
void KivManager::OpenMenu(Ref<Menu> menu) { ShowPage(*this, menu->Owner().Name(), Same(menu)); }

void KivManager::NextMenu() {
  if (CurActiveMenu && CurActiveMenu->NextMenu) OpenMenu(CurActiveMenu->NextMenu);
}

// With no current page this is false, because the matcher tests the reference first.
bool KivManager::IsOnShopPage() const { return Named(kShopPage)(CurActiveMenu); }

void KivManager::OpenSideMenu(const std::string& name) { ShowSideMenus(*this, name, Named(name)); }
void KivManager::OpenSideMenu(Ref<SideMenu> menu) { ShowSideMenus(*this, menu->Owner().Name(), Same(menu)); }

void KivManager::CloseSideMenu() {
  if (CurActiveSideMenu) CurActiveSideMenu->Hide();
  // Must be cleared: `Back` tests it, and would otherwise close the hidden side menu again instead
  // of going to the previous page.
  CurActiveSideMenu = {};
}

void KivManager::OpenPopup(const std::string& name) {
  if (const Ref<Popup> popup = FindPopup(AllPopups, name, "Opening")) OpenPopup(popup);
}

void KivManager::OpenPopup(Ref<Popup> popup) {
  popup->Show();
  // The stack files the popup under its object name, and `ClosePopup` removes it by that name, so
  // the name must not change while the popup is open.
  KivPopupStack::Instance()->OnCreatUI(KivPopupStack::kMainLevel, popup, popup->Owner().Name());
  CurActivePopup = popup;
}

void KivManager::ClosePopup(const std::string& name) {
  if (const Ref<Popup> popup = FindPopup(AllPopups, name, "Closing")) ClosePopup(popup);
}

void KivManager::ClosePopup(Ref<Popup> popup) {
  KivPopupStack::Instance()->RemoveUI(popup->Owner().Name(), popup);
  popup->Hide();
  CurActivePopup = {};
}

void KivManager::ClearAllPopUpStack() { KivPopupStack::Instance()->CloseAllStack(); }

void KivManager::OpenLastPopup(Ref<Popup> popup) {
  // Has to come before `OpenPopup`, or the new popup would be the top one and be closed itself. On
  // an empty stack it does nothing.
  KivPopupStack::Instance()->CloseLastUI(KivPopupStack::kMainLevel);
  OpenPopup(popup);
}

void KivManager::OpenPopupOnlyScreen(Ref<Popup> popup) {
  ClearAllPopUpStack();
  OpenPopup(popup);
}

void KivManager::Back() {
  if (DisableBack) return;
  // True means that the stack was empty. A popup that was closed here uses up the back step, so
  // the side menu and the page stay as they are.
  const bool noPopupWasOpen = KivPopupStack::Instance()->CloseLastUI(KivPopupStack::kMainLevel);
  if (const auto pages = ScrollMenuManager::Instance()) pages->SetScrollMenuWhenBack();
  if (noPopupWasOpen) CurActiveSideMenu ? CloseSideMenu() : ReturnToPreviousPage();
}

void KivManager::ReturnToPreviousPage() {
  if (!CurActiveMenu || !CurActiveMenu->PreviousMenu) return;
  // Taken before `OpenMenu` changes `CurActiveMenu`; afterwards the same expression would speak of
  // the newly opened page.
  const std::string name = CurActiveMenu->PreviousMenu->Owner().Name();
  OpenMenu(name);
  // The position in `kReturnPages` is the navigation item: a return to "MenuHome" clicks item 2,
  // and a page outside the array clicks none.
  if (const auto item = std::ranges::find(kReturnPages, name); item != kReturnPages.end()) {
    NavManager::Instance()->BtnFuncItemClicked(static_cast<int>(item - kReturnPages.begin()));
  }
  ScrollMenuManager::Instance()->EnableScrollRectMenu();
}

void KivManager::ForceBack() {
  if (DisableBack) return;
  ScrollMenuManager::Instance()->SetScrollMenuWhenBack();
  if (CurActiveSideMenu) {
    CloseSideMenu();
  } else if (CurActiveMenu && CurActiveMenu->PreviousMenu) {
    ScrollMenuManager::Instance()->EnableScrollRectMenu();
  }
  // Serves one request, so the next back key runs `Back` again. When `DisableBack` stops the
  // method above, the request stays pending.
  ForceToBack = false;
}
