/*
 * Binds the named fields of the shop tables to their row members, so that `Sheet` can serve the
 * filled rows by `numberOrder`, the first field of each.
 */
#include "Game/Foundation/Tables/ShopSheets.h"

#include "Engine/Core/Schema.h"

void ShopGoldSheet::Describe(Engine::Schema<ShopGoldSheet>& schema) {
  schema.Field("numberOrder", &ShopGoldSheet::numberOrder);
  schema.Field("name", &ShopGoldSheet::name);
  schema.Field("gemNumber", &ShopGoldSheet::gemNumber);
  schema.Field("ratio", &ShopGoldSheet::ratio);
  schema.Field("goldNumber", &ShopGoldSheet::goldNumber);
}

// `gemPrice` is text, unlike the whole number in `gemNumber`, so it cannot be used in sums without
// being parsed.
void ShopGemSheet::Describe(Engine::Schema<ShopGemSheet>& schema) {
  schema.Field("numberOrder", &ShopGemSheet::numberOrder);
  schema.Field("name", &ShopGemSheet::name);
  schema.Field("gemNumber", &ShopGemSheet::gemNumber);
  schema.Field("packageName", &ShopGemSheet::packageName);
  schema.Field("isRemoveAds", &ShopGemSheet::isRemoveAds);
  schema.Field("gemPrice", &ShopGemSheet::gemPrice);
}

// The contents are two lists, text in `items` and whole numbers in `numberOfItems`. They are bound
// separately, so their lengths agree only when the data makes them.
void ShopPackSheet::Describe(Engine::Schema<ShopPackSheet>& schema) {
  schema.Field("numberOrder", &ShopPackSheet::numberOrder);
  schema.Field("name", &ShopPackSheet::name);
  schema.Field("description", &ShopPackSheet::description);
  schema.Field("items", &ShopPackSheet::items);
  schema.Field("numberOfItems", &ShopPackSheet::numberOfItems);
  schema.Field("iapPackageName", &ShopPackSheet::iapPackageName);
  schema.Field("packPrice", &ShopPackSheet::packPrice);
}

void ShopModuleSheet::Describe(Engine::Schema<ShopModuleSheet>& schema) {
  schema.Field("numberOrder", &ShopModuleSheet::numberOrder);
  schema.Field("name", &ShopModuleSheet::name);
  schema.Field("gemNumber", &ShopModuleSheet::gemNumber);
  schema.Field("ratio", &ShopModuleSheet::ratio);
  schema.Field("moduleNumber", &ShopModuleSheet::moduleNumber);
}
