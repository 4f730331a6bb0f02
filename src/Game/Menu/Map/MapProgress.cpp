/*
 * Reads, writes and deletes level results through the save cache, and turns a result code into a
 * number of stars.
 */
#include "Game/Menu/Map/MapProgress.h"

#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Foundation/Saves/ConvertPlayerPrefToSaveGame.h"
#include "Game/Menu/Map/LevelsMap.h"

int IMapProgressManager::LoadLevelStarsCount(int level, int mode) const {
  const int code = LoadLevelCode(level, mode);
  // Adds the three decimal digits: 101 gives 1 + 0 + 1 = 2 stars.
  return code / 100 + code / 10 % 10 + code % 10;
}

int PlayerPrefsMapProgressManager::LoadLevelCode(int level, int mode) const {
  return ClientDataCache::GetLevelStarCountXY(level, mode);
}

void PlayerPrefsMapProgressManager::SaveLevelStarsCount(int level, int code, int mode) {
  // The cache takes the mode before the code.
  ClientDataCache::SetLevelStarCountXY(level, mode, code);
}

void PlayerPrefsMapProgressManager::ClearLevelProgress(int level) {
  for (int mode = 0; mode < LevelsMap::kDifficultyCount; ++mode) {
    ConvertPlayerPrefToSaveGame::DeleteKey(ClientDataCache::GenKeyLevelStarCountXY(level, mode));
  }
}
