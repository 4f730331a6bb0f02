/*
 * Captures the weapon levels and the state of each aircraft with its wingman, and restores them
 * from a record. Two tables pair each kind of upgrade with its field, and both directions loop
 * over them, so that they cannot disagree about which level goes where. Levels are clamped on the
 * way in, not on the way out.
 */
#include <algorithm>

#include "Game/Ext/ExtAccountManager.h"
#include "Game/Foundation/Data/AirCraftHandler.h"
#include "Game/Foundation/Data/UpgradePlayer.h"
#include "Game/Menu/Hangar/DataUpgradeAdvanced.h"

namespace BrimwellTarnel::Network {

namespace {

using Vuzad::Data::AirCraftHandler;
using Vuzad::Data::AirCraftInfo;
using Vuzad::Data::AirCraftKind;
using Vuzad::Data::UpgradeKind;
using Vuzad::Data::UpgradePlayer;

constexpr std::pair<AdvancedKind, int PlayerProfile::*> kWeapons[] = {
    {AdvancedKind::Focus, &PlayerProfile::lvFocusWeapon},
    {AdvancedKind::Spread, &PlayerProfile::lvSpreadWeapon},
    {AdvancedKind::Flame, &PlayerProfile::lvFlameWeapon},
    {AdvancedKind::Rocket, &PlayerProfile::lvRocketWeapon},
};

constexpr std::pair<UpgradeKind, int PlayerAircraft::*> kUpgrades[] = {
    {UpgradeKind::BulletDamage, &PlayerAircraft::damageLv},
    {UpgradeKind::Fuel, &PlayerAircraft::fuelLv},
    {UpgradeKind::Wingman, &PlayerAircraft::wingmanLv},
};

// The index serves both as the aircraft's kind and as its wingman's place, so the list in the
// record is ordered by AirCraftKind.
PlayerAircraft Snapshot(AirCraftHandler& hangar, int index) {
  const auto kind = static_cast<AirCraftKind>(index);
  const AirCraftInfo& info = hangar.GetAirCraft(kind);
  PlayerAircraft entry(info.isUnlocked, info.currentCraft, hangar.IsWingmanUnlockAtIndex(index),
                       hangar.GetCurrentWingmanCraft(kind));
  for (const auto& [upgrade, level] : kUpgrades)
    entry.*level = UpgradePlayer::GetLevelUpgradeKindWithAircraft(kind, upgrade);
  return entry;
}

void Restore(int index, const PlayerAircraft& entry) {
  AirCraftInfo fresh = AirCraftInfo::FromTable(index);
  // With the hangar awake, this refers to its own entry, so the changes below show in the running
  // game at once. Otherwise it refers to the copy made from the table, which serves just to be
  // saved.
  AirCraftInfo& info =
      AirCraftHandler::Initialized ? AirCraftHandler::Instance()->GetAirCraft(static_cast<AirCraftKind>(index)) : fresh;
  info.isUnlocked = entry.isUnlockAircraft;
  info.currentCraft = entry.currentACCraft;
  AirCraftHandler::SaveAircraftAndWingman(index, info, entry.isUnlockWingman, entry.currentWMCraft);
  for (const auto& [upgrade, level] : kUpgrades) {
    // Levels count from 0, so the highest one allowed is one less than MAX_UPGRADE.
    UpgradePlayer::SaveUpgrade(index, upgrade, std::clamp(entry.*level, 0, UpgradePlayer::MAX_UPGRADE - 1));
  }
}

}  // namespace

// A wingman counts as unlocked only along with its aircraft: false and true for the two flags give
// a locked wingman.
PlayerAircraft::PlayerAircraft(bool aircraftUnlocked, int aircraftCrafts, bool wingmanUnlocked, int wingmanCrafts,
                               int damage, int fuel, int wingman)
    : isUnlockAircraft(aircraftUnlocked),
      currentACCraft(aircraftCrafts),
      isUnlockWingman(aircraftUnlocked && wingmanUnlocked),
      currentWMCraft(wingmanCrafts),
      damageLv(damage),
      fuelLv(fuel),
      wingmanLv(wingman) {}

PlayerProfile PlayerProfile::GetCurProfile() {
  // Starts with an empty list instead of an absent one, since Recovery requires the list to be
  // there.
  PlayerProfile profile{.playerAircafts = std::vector<PlayerAircraft>()};
  for (const auto& [weapon, level] : kWeapons) profile.*level = DataUpgradeAdvanced::GetLevelDataUpgrade(weapon);
  if (!AirCraftHandler::Initialized) return profile;
  for (int index = 0; index < AirCraftHandler::NUMBER_OF_AIRCRAFT; ++index) {
    profile.playerAircafts->push_back(Snapshot(*AirCraftHandler::Instance(), index));
  }
  return profile;
}

void PlayerProfile::Recovery(const PlayerProfile& profile) {
  // As with the upgrade levels, a level beyond the weapon's table would price the next step from a row that is not
  // there.
  for (const auto& [weapon, level] : kWeapons) {
    // A weapon with 5 levels allows 0 to 4, so a 9 is stored as 4. With no levels at all, the -1
    // is raised to 0, because std::clamp needs a range whose low end is not above its high end.
    const int highest = std::max(DataUpgradeAdvanced::GetLevelCountUpgrade(weapon) - 1, 0);
    DataUpgradeAdvanced::SaveLevelDataUpgrade(weapon, std::clamp(profile.*level, 0, highest));
  }
  const std::vector<PlayerAircraft>& entries = RequiredPart(profile.playerAircafts, "playerAircafts");
  // A longer list is cut to the known aircraft; after a shorter one, the remaining aircraft stay
  // as they are.
  const int count = std::min(static_cast<int>(entries.size()), AirCraftHandler::NUMBER_OF_AIRCRAFT);
  for (int index = 0; index < count; ++index) Restore(index, entries[index]);
  // Restore passes the wingman's state to a static save call, so the live list is reloaded once
  // all entries are stored.
  if (AirCraftHandler::Initialized) AirCraftHandler::Instance()->ReloadListWingman();
}

}  // namespace BrimwellTarnel::Network
