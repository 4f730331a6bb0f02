/*
 * Joins the table row of an aircraft's wingman with its saved record. The public fields are
 * working copies, and SaveWingman carries the current craft, but not isUnlock, back into the
 * record before storing it.
 */
#include "Game/Foundation/Data/WingmanInfo.h"

#include <fmt/format.h>

#include "Engine/Core/Schema.h"
#include "Game/Foundation/Tables/AircraftSheets.h"
#include "Platform/Storage/SaveStore.h"

namespace Vuzad::Data {
namespace {

// Index 3 gives the key Wingman_3.
std::string KeyOf(int index) { return fmt::format(WingmanInfo::KEY_PREFIX, index); }

}  // namespace

void WingmanInfo::SavableWingmanInfo::Describe(Engine::Schema<SavableWingmanInfo>& schema) {
  schema.Field("unlocked", &SavableWingmanInfo::unlocked);
  schema.Field("currentCraft", &SavableWingmanInfo::currentCraft);
}

WingmanInfo::WingmanInfo(int indexAircraft) : _contraintAircraft(indexAircraft), _keyWingman(KeyOf(indexAircraft)) {
  const WingmanInfoSheet& row = WingmanInfoSheet::Get(_contraintAircraft);
  name = row.name;
  nameToDisplay = row.nameToDisplay;
  starToBuy = row.goldToBuy;
  gemToBuy = row.gemToBuy;
  craftToBuy = row.craftToBuy;
  packageName = row.packageName;

  // The row's flag counts only while there is no record. Once one is saved, a change to isUnlock
  // in the table has no effect on it.
  _savable = Platform::SaveStore::Load(_keyWingman, SavableWingmanInfo{.unlocked = row.isUnlock});
  isUnlock = _savable.unlocked;
  currentWingmanCraft = _savable.currentCraft;
}

void WingmanInfo::Unlock() {
  if (isUnlock) return;
  // Both are set because SaveWingman does not copy isUnlock into the record.
  isUnlock = _savable.unlocked = true;
  SaveWingman();
}

void WingmanInfo::SaveWingman() {
  _savable.currentCraft = currentWingmanCraft;
  Platform::SaveStore::Save(_keyWingman, _savable);
}

// A WingmanInfo already made for this index keeps its old values, and its next save writes them
// over this record.
void WingmanInfo::SetWingman(int index, bool isUnlock, int currentCraft) {
  Platform::SaveStore::Save(KeyOf(index), SavableWingmanInfo{isUnlock, currentCraft});
}

}  // namespace Vuzad::Data
