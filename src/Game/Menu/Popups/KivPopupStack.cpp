/*
 * Tracks open popups in two structures that must agree: an ordered list for each level, and a map
 * from popup name to level. Opening writes to both; closing hides the popup, then removes it from
 * both. Removal finds the level through the name, so popups open together need different names.
 */
#include "Game/Menu/Popups/KivPopupStack.h"

#include <algorithm>

#include "Engine/Scene/Describe.h"
#include "Engine/UI/AnimatedView.h"

using Engine::Popup;
using Engine::Ref;

REGISTER_COMPONENT(KivPopupStack);

bool KivPopupStack::Push(int level, Ref<Popup> ui) {
  std::vector<Ref<Popup>>& stack = mAllStack[level];
  if (std::ranges::find(stack, ui) != stack.end()) return false;
  stack.push_back(ui);
  return true;
}

void KivPopupStack::OnCreatUI(int level, Ref<Popup> ui, const std::string& name) {
  if (Push(level, ui)) mAllUIStackSite[name] = level;
}

int KivPopupStack::GetUILevel(const std::string& name) const {
  const auto site = mAllUIStackSite.find(name);
  return site == mAllUIStackSite.end() ? -1 : site->second;
}

Ref<Popup> KivPopupStack::GetLastUI(int level) const {
  const auto stack = mAllStack.find(level);
  return stack == mAllStack.end() || stack->second.empty() ? Ref<Popup>() : stack->second.back();
}

void KivPopupStack::RemoveUI(const std::string& name, Ref<Popup> ui) {
  // A name that is not open gives level -1, which has no list, so the call does nothing.
  const auto stack = mAllStack.find(GetUILevel(name));
  if (stack == mAllStack.end()) return;
  std::erase(stack->second, ui);
  mAllUIStackSite.erase(name);
}

bool KivPopupStack::CloseLastUI(int level) {
  const Ref<Popup> top = GetLastUI(level);
  if (top) Close(top);
  return !top;
}

void KivPopupStack::CloseAllStack() {
  if (!mAllStack.contains(kMainLevel)) return;
  // Walks a copy, because `Close` erases from the stored list during the loop.
  for (const Ref<Popup>& popup : std::vector(mAllStack[kMainLevel])) {
    if (popup && mAllUIStackSite.contains(popup->Owner().Name())) Close(popup);
  }
}

void KivPopupStack::ClearStack() {
  mAllStack.clear();
  mAllUIStackSite.clear();
}

void KivPopupStack::Close(Ref<Popup> ui) {
  ui->Hide();
  RemoveUI(ui->Owner().Name(), ui);
}
