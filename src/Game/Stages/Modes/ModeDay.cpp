/*
 * Draws the aircraft pairs, clears the day's state of both modes in the save cache and in the
 * popups' shared starting scores, and stores the date that IsAnotherDay compares with the clock.
 */
#include "Game/Stages/Modes/ModeDay.h"

#include "Engine/Core/Random.h"
#include "Engine/Time/Clock.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Menu/ShowPopUpChoose.h"

namespace ModeDay {
namespace {

constexpr int kFirstChanging = 2;
constexpr int kAircraftCount = 10;
constexpr int kPairBase = 10;

}  // namespace

std::vector<int> AvailableAircraft() {
  std::vector<int> available;
  for (int aircraft = kFirstChanging; aircraft < kAircraftCount; ++aircraft) available.push_back(aircraft);
  return available;
}

int RandomPair(const std::vector<int>& available, std::vector<int>& candidates) {
  // The draw covers every number from front to back, so `available` must be an increasing run
  // without gaps, with at least two entries to leave a second choice.
  const int first = Engine::Random::Range(available.front(), available.back() + 1);
  candidates.clear();
  for (const int aircraft : available)
    if (aircraft != first) candidates.push_back(aircraft);
  const int second = candidates.at(Engine::Random::Range(0, static_cast<int>(candidates.size())));
  // A first of 7 and a second of 3 give 73. Both must be single digits for the pair to be split
  // again.
  return first * kPairBase + second;
}

void Reset(const std::vector<int>& available, std::vector<int>& candidates) {
  ClientDataCache::SetBossACChosen(0);
  ClientDataCache::SetBossDamageDealt(0);
  ClientDataCache::SetBossRandomAC(RandomPair(available, candidates));
  ClientDataCache::SetAssaultACChosen(0);
  ClientDataCache::SetAssaultWaveCleared(0);
  ClientDataCache::SetAssaultRandomAC(RandomPair(available, candidates));
  // The popups' tracks start the new day from nothing.
  ShowPopUpChoose::theStarterWaveCleared = 0;
  ShowPopUpChoose::theStarterDamageDealtBoss = 0;
  StoreToday();
}

void StoreToday() { ClientDataCache::SetLastDateTimeInGame(Engine::Clock::Now().ToDateText()); }

bool IsAnotherDay() {
  const auto stored = Engine::DateTime::Parse(ClientDataCache::LastDateTimeInGame());
  // Only equality counts, so a clock set back to an earlier day also makes it another day.
  return !stored || stored->Date() != Engine::Clock::Now().Date();
}

}  // namespace ModeDay
