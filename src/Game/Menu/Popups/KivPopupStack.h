#pragma once

#include <map>
#include <string>
#include <vector>

#include "Game/Foundation/Singletons/CrvSingleton.h"

namespace Engine {
class Popup;
}

/// The menu's open popups, in the order in which they were opened. One that is hidden behind the stack's back stays on
/// it.
class KivPopupStack : public Corvane::CrvSingleton<KivPopupStack> {
 public:
  /// The only level in use.
  static constexpr int kMainLevel = 0;

  int OpenCount() const { return static_cast<int>(mAllUIStackSite.size()); }

  /// False when the level holds it already; it then keeps its place.
  bool Push(int level, Engine::Ref<Engine::Popup> ui);
  void OnCreatUI(int level, Engine::Ref<Engine::Popup> ui, const std::string& name);
  /// -1 for a popup that is not open.
  int GetUILevel(const std::string& name) const;
  Engine::Ref<Engine::Popup> GetLastUI(int level) const;
  void RemoveUI(const std::string& name, Engine::Ref<Engine::Popup> ui);
  /// True when there was *nothing* to close.
  bool CloseLastUI(int level);
  void CloseAllStack();
  /// Forgets the popups without hiding them.
  void ClearStack();

  /// The last of each level is its top.
  std::map<int, std::vector<Engine::Ref<Engine::Popup>>> mAllStack;
  /// The level of each open popup, by name.
  std::map<std::string, int> mAllUIStackSite;

 protected:
  void OnWake() override { mAllStack.try_emplace(kMainLevel); }

 private:
  void Close(Engine::Ref<Engine::Popup> ui);
};
