#include "Game/Menu/Map/LevelsMap.h"

#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Game/Foundation/Saves/ClientDataCache.h"

namespace {

/// A result code has a digit for each medal: cleared, health goal, kill goal.
int MedalsIn(int code) { return code / 100 + code / 10 % 10 + code % 10; }

}  // namespace

void LevelsMap::CompleteLevel(int number, int starsCount, int mode) {
  if (starsCount < 1 || starsCount > 111) {
    return Engine::Log::Info(Engine::Format("Can't complete level {0}. Invalid stars count {1}.", number, starsCount));
  }
  ClientDataCache::SetLevelStarCountXY(number, mode,
                                       std::max(starsCount, ClientDataCache::GetLevelStarCountXY(number, mode)));
  if (mode == 0 && logLevelHighest < number) ClientDataCache::SetLevelHighestNormalMode(number);
}

int LevelsMap::GetCurrentTotalMedal() {
  int total = 0;
  for (int level = 1; level <= kLevelCount; ++level) {
    for (int mode = 0; mode < kDifficultyCount; ++mode)
      total += MedalsIn(ClientDataCache::GetLevelStarCountXY(level, mode));
  }
  return total;
}
