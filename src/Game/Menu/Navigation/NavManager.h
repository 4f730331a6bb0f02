#pragma once

#include <vector>

#include "Game/Foundation/Singletons/CrvSingleton.h"

class NavItem;

/// The bar under the menu's pages, with one item for each.
class NavManager : public Corvane::CrvSingleton<NavManager> {
 public:
  static inline int currentNavItem = 2;
  /// Where `Home` leads instead, once; or -1.
  static inline int previousNavItem = -1;
  static inline const Engine::Vec2 TrueSizeNormal{135, 90};
  static inline const Engine::Vec2 TrueSizeSelected{190, 90};

  static void Describe(Engine::Schema<NavManager>& schema);

  void BtnFuncItemClicked(int index);
  /// Marks the item without turning the page.
  void SetUIButtonClicked(int index);
  /// Unmarks the items around that one.
  void ResetNavBar(int index);
  void Home();

  std::vector<Engine::Ref<NavItem>> navItems;

 protected:
  void OnStart() override;
};
