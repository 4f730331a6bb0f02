/*
 * Maps the columns of the aircraft, wingman and upgrade tables onto the members of their row
 * structs. `Deserializer` uses these descriptions to check the rows, and it takes the first field
 * of each as the row's integer key, so the first line of a description can't be reordered freely.
 * The strings must match the column names in the table data, which the compiler can't verify.
 */
#include "Game/Foundation/Tables/AircraftSheets.h"

#include "Engine/Core/Schema.h"

void AirCraftInfoSheet::Describe(Engine::Schema<AirCraftInfoSheet>& schema) {
  // This number is the row's key, so it has to agree with `AirCraftKind`. `keyName` is text and
  // plays no part in finding the row.
  schema.Field("numberOrder", &AirCraftInfoSheet::numberOrder);
  schema.Field("name", &AirCraftInfoSheet::name);
  schema.Field("nameToDisplay", &AirCraftInfoSheet::nameToDisplay);
  schema.Field("keyName", &AirCraftInfoSheet::keyName);
  schema.Field("description", &AirCraftInfoSheet::description);
  schema.Field("isUnlock", &AirCraftInfoSheet::isUnlock);
  schema.Field("starRank", &AirCraftInfoSheet::starRank);
  schema.Field("goldToBuy", &AirCraftInfoSheet::goldToBuy);
  schema.Field("gemToBuy", &AirCraftInfoSheet::gemToBuy);
  schema.Field("craftToBuy", &AirCraftInfoSheet::craftToBuy);
}

void WingmanInfoSheet::Describe(Engine::Schema<WingmanInfoSheet>& schema) {
  schema.Field("index", &WingmanInfoSheet::index);
  schema.Field("name", &WingmanInfoSheet::name);
  schema.Field("nameToDisplay", &WingmanInfoSheet::nameToDisplay);
  schema.Field("isUnlock", &WingmanInfoSheet::isUnlock);
  schema.Field("goldToBuy", &WingmanInfoSheet::goldToBuy);
  schema.Field("gemToBuy", &WingmanInfoSheet::gemToBuy);
  schema.Field("craftToBuy", &WingmanInfoSheet::craftToBuy);
  schema.Field("iapPrice", &WingmanInfoSheet::iapPrice);
  schema.Field("packageName", &WingmanInfoSheet::packageName);
}

void UpgradeBulletDamageSheet::Describe(Engine::Schema<UpgradeBulletDamageSheet>& schema) {
  // Aircraft 2 at level 5 has the key 2 x 36 + 5 = 77. `level` and `id_plane` are ordinary
  // columns, and loading doesn't compare them with the key.
  schema.Field("id", &UpgradeBulletDamageSheet::id);
  schema.Field("level", &UpgradeBulletDamageSheet::level);
  schema.Field("ratio", &UpgradeBulletDamageSheet::ratio);
  schema.Field("baseBullet", &UpgradeBulletDamageSheet::baseBullet);
  schema.Field("gold", &UpgradeBulletDamageSheet::gold);
  // Spelt with a capital here, while the other upgrade tables have `gem`.
  schema.Field("Gem", &UpgradeBulletDamageSheet::Gem);
  schema.Field("skillDamage", &UpgradeBulletDamageSheet::skillDamage);
  schema.Field("timeCoolDownSkill", &UpgradeBulletDamageSheet::timeCoolDownSkill);
  schema.Field("dps", &UpgradeBulletDamageSheet::dps);
  schema.Field("id_plane", &UpgradeBulletDamageSheet::id_plane);
}

void UpgradeFuelSheet::Describe(Engine::Schema<UpgradeFuelSheet>& schema) {
  // Aircraft 0 takes keys 0 to 35 and aircraft 1 starts at 36, so a level above 35 would land in
  // the next aircraft's rows.
  schema.Field("id", &UpgradeFuelSheet::id);
  schema.Field("level", &UpgradeFuelSheet::level);
  // A whole number, unlike the float ratio columns of the other upgrade tables.
  schema.Field("ratioplus", &UpgradeFuelSheet::ratioplus);
  schema.Field("Hp", &UpgradeFuelSheet::Hp);
  schema.Field("gold", &UpgradeFuelSheet::gold);
  schema.Field("gem", &UpgradeFuelSheet::gem);
  schema.Field("id_plane", &UpgradeFuelSheet::id_plane);
}

void UpgradeWingManSheet::Describe(Engine::Schema<UpgradeWingManSheet>& schema) {
  schema.Field("id", &UpgradeWingManSheet::id);
  schema.Field("level", &UpgradeWingManSheet::level);
  schema.Field("Ratio", &UpgradeWingManSheet::Ratio);
  schema.Field("bulletNumber", &UpgradeWingManSheet::bulletNumber);
  schema.Field("gold", &UpgradeWingManSheet::gold);
  schema.Field("gem", &UpgradeWingManSheet::gem);
  schema.Field("dps", &UpgradeWingManSheet::dps);
  schema.Field("id_plane", &UpgradeWingManSheet::id_plane);
}

void UpgradeItemSheet::Describe(Engine::Schema<UpgradeItemSheet>& schema) {
  schema.Field("id", &UpgradeItemSheet::id);
  schema.Field("level", &UpgradeItemSheet::level);
  schema.Field("Ratio", &UpgradeItemSheet::Ratio);
  schema.Field("Times", &UpgradeItemSheet::Times);
  schema.Field("gold", &UpgradeItemSheet::gold);
  schema.Field("gem", &UpgradeItemSheet::gem);
  schema.Field("id_plane", &UpgradeItemSheet::id_plane);
}
