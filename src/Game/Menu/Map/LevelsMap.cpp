#include "Game/Menu/Map/LevelsMap.h"

#include "Game/Foundation/Saves/ClientDataCache.h"

namespace {

/// A result code has a digit for each medal: cleared, health goal, kill goal.
int MedalsIn(int code) { return code / 100 + code / 10 % 10 + code % 10; }

}  // namespace

int LevelsMap::GetCurrentTotalMedal() {
  int total = 0;
  for (int level = 1; level <= kLevelCount; ++level) {
    for (int mode = 0; mode < kDifficultyCount; ++mode)
      total += MedalsIn(ClientDataCache::GetLevelStarCountXY(level, mode));
  }
  return total;
}
