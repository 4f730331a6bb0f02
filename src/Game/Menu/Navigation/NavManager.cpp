/*
 * Keeps the navigation bar and the scrolling pages on the same index. A tap goes through
 * BtnFuncItemClicked, which marks the item and then scrolls; SetUIButtonClicked marks it without
 * scrolling.
 */
#include "Game/Menu/Navigation/NavManager.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Menu/Navigation/NavItem.h"
#include "Game/Menu/Navigation/ScrollMenuManager.h"

REGISTER_COMPONENT(NavManager);

void NavManager::Describe(Engine::Schema<NavManager>& schema) {
  schema.Field("navItems", &NavManager::navItems).Required();
  schema.Operation("BtnFuncItemClicked", &NavManager::BtnFuncItemClicked);
  schema.Operation("SetUIButtonClicked", &NavManager::SetUIButtonClicked);
  schema.Operation("ResetNavBar", &NavManager::ResetNavBar);
  schema.Operation("Home", &NavManager::Home);
}

void NavManager::OnStart() { SetUIButtonClicked(ScrollMenuManager::kHome); }

void NavManager::BtnFuncItemClicked(int index) {
  SoundBase::Play(&SoundBase::Click);
  if (index == currentNavItem) return;
  SetUIButtonClicked(index);
  ScrollMenuManager::Instance()->GoToScreenIndex(index);
}

void NavManager::SetUIButtonClicked(int index) {
  currentNavItem = index;
  ResetNavBar(index);
  // An index outside the list throws std::out_of_range here, so the unchecked access below is in
  // range.
  navItems.at(index)->OnSelected();
  // The items have just changed size, so their parent is laid out again at once.
  Engine::Layout::RebuildNow(*navItems[index]->Owner().Parent());
}

void NavManager::ResetNavBar(int index) {
  for (int i = 0; i < std::ssize(navItems); ++i) {
    // An item's separator is on its right, so these two touch the marked item.
    navItems[i]->line->Owner().SetActive(i != index - 1 && i != index);
    // The marked item is skipped; OnSelected sets its look.
    if (i != index) navItems[i]->ResetStatus();
  }
}

void NavManager::Home() {
  // Returns to previousNavItem if one is set, otherwise to the home page, and then forgets it.
  BtnFuncItemClicked(previousNavItem < 0 ? ScrollMenuManager::kHome : previousNavItem);
  previousNavItem = -1;
}
