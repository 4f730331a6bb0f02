/*
 * Turns the game's plain numbers into the words and enums that the server logs take. Apart from
 * the highest level, which comes from the save cache, each result depends on the arguments alone.
 */
#include "Game/Analytics/ResourceGetKey.h"

#include <fmt/format.h>

#include "Engine/Core/Enum.h"
#include "Game/Foundation/Data/UpgradePlayer.h"
#include "Game/Foundation/Saves/ClientDataCache.h"

namespace ResourceGetKey {

// Pads to two digits: 3 gives "gold_03", 12 gives "gold_12" and 100 gives "gold_100".
std::string GetIDGoldExchange(int index) { return fmt::format("gold_{:02}", index); }

std::string GetIDModuleExchange(int index) { return fmt::format("module_{:02}", index); }

std::string GetIDUpgradePlaneAndUpgradeKind(int airCraftKind, int upgradeKind) {
  return fmt::format("{}_{}", Engine::EnumName(static_cast<Vuzad::Data::AirCraftKind>(airCraftKind)),
                     Engine::EnumName(static_cast<Vuzad::Data::UpgradeKind>(upgradeKind)));
}

LevelDifficulty GetLevelDifficulty(int difficulty) {
  // Everything but 1 and 2 counts as Easy, negative numbers included.
  return difficulty == 2 ? LevelDifficulty::Hard : difficulty == 1 ? LevelDifficulty::Normal : LevelDifficulty::Easy;
}

int GetMaxPassedLevel() { return ClientDataCache::LevelHighestNormalMode(); }

}  // namespace ResourceGetKey
