#pragma once

#include <string>
#include <vector>

#include "Game/Foundation/Tables/Sheet.h"

/// An exchange of gems for gold.
struct ShopGoldSheet : Sheet<ShopGoldSheet> {
  static void Describe(Engine::Schema<ShopGoldSheet>& schema);

  int numberOrder = 0;
  std::string name;
  int gemNumber = 0;
  int ratio = 0;
  int goldNumber = 0;
};

/// A pack of gems.
struct ShopGemSheet : Sheet<ShopGemSheet> {
  static void Describe(Engine::Schema<ShopGemSheet>& schema);

  int numberOrder = 0;
  std::string name;
  int gemNumber = 0;
  std::string packageName;
  bool isRemoveAds = false;
  std::string gemPrice;
};

/// A bundle that the shop does not list.
struct ShopPackSheet : Sheet<ShopPackSheet> {
  static void Describe(Engine::Schema<ShopPackSheet>& schema);

  int numberOrder = 0;
  std::string name;
  std::string description;
  std::vector<std::string> items;
  std::vector<int> numberOfItems;
  std::string iapPackageName;
  std::string packPrice;
};

/// An exchange of gems for modules.
struct ShopModuleSheet : Sheet<ShopModuleSheet> {
  static void Describe(Engine::Schema<ShopModuleSheet>& schema);

  int numberOrder = 0;
  std::string name;
  int gemNumber = 0;
  int ratio = 0;
  int moduleNumber = 0;
};
