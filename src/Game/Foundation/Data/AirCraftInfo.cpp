/*
 * Builds an aircraft's record from its table row and brings a stored one up to date with that row.
 * FromTable sets the two values that belong to the player's start, then leaves the rest to
 * RefreshFromTable.
 */
#include "Game/Foundation/Data/AirCraftInfo.h"

#include "Engine/Core/Schema.h"
#include "Game/Foundation/Tables/AircraftSheets.h"

namespace Vuzad::Data {

void AirCraftInfo::Describe(Engine::Schema<AirCraftInfo>& schema) {
  schema.Field("name", &AirCraftInfo::name);
  schema.Field("description", &AirCraftInfo::description);
  schema.Field("starRank", &AirCraftInfo::starRank);
  schema.Field("isUnlocked", &AirCraftInfo::isUnlocked);
  schema.Field("starToBuy", &AirCraftInfo::starToBuy);
  schema.Field("gemToBuy", &AirCraftInfo::gemToBuy);
  schema.Field("craftToBuy", &AirCraftInfo::craftToBuy);
  schema.Field("currentCraft", &AirCraftInfo::currentCraft);
  schema.Field("packageNameToBuy", &AirCraftInfo::packageNameToBuy);
  schema.Field("timeCountSkill", &AirCraftInfo::timeCountSkill);
  schema.Field("ratioExtraDamage", &AirCraftInfo::ratioExtraDamage);
  schema.Field("ratioExtraFuel", &AirCraftInfo::ratioExtraFuel);
}

AirCraftInfo AirCraftInfo::FromTable(int index) {
  const AirCraftInfoSheet& row = AirCraftInfoSheet::Get(index);
  AirCraftInfo info;
  // Ownership and the gold price are copied only here. RefreshFromTable runs on stored records
  // too, and copying them there would overwrite what the player has unlocked.
  info.isUnlocked = row.isUnlock;
  info.starToBuy = row.goldToBuy;
  info.RefreshFromTable(index);
  return info;
}

// The fields not assigned here, currentCraft among them, keep their stored values.
void AirCraftInfo::RefreshFromTable(int index) {
  const AirCraftInfoSheet& row = AirCraftInfoSheet::Get(index);
  name = row.nameToDisplay;
  description = row.description;
  starRank = row.starRank;
  gemToBuy = row.gemToBuy;
  craftToBuy = row.craftToBuy;
}

}  // namespace Vuzad::Data
