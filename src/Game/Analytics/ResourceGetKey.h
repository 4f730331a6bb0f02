#pragma once

#include <string>

#include "Game/Analytics/LogManager.h"

/// Builds the ids and values of the server logs.
namespace ResourceGetKey {

std::string GetIDGoldExchange(int index);
std::string GetIDModuleExchange(int index);
std::string GetIDUpgradePlaneAndUpgradeKind(int airCraftKind, int upgradeKind);
/// The logs call the game's Normal, Hard and Crazy "easy", "normal" and "hard".
LevelDifficulty GetLevelDifficulty(int difficulty);
int GetMaxPassedLevel();

}  // namespace ResourceGetKey
