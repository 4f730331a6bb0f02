/*
 * Keeps the records of the aircraft and wingmen and the index of the chosen aircraft. Records are
 * reached through GetAirCraft and WingmanAt, which fill their lists on the first call, so callers
 * need no loading step. A choice goes through ChooseAirCraft, which raises the events and sets the
 * trial flag in GameStatistic; unlocking an aircraft ends in that same method. Craft changes and
 * aircraft unlocks are saved at once, and a pause saves every record again.
 */
#include "Game/Foundation/Data/AirCraftHandler.h"

#include "Engine/Scene/Describe.h"
#include "Game/Foundation/Data/GameStatistic.h"
#include "Game/Foundation/Data/Records.h"
#include "Game/Foundation/Tables/AircraftSheets.h"

namespace Vuzad::Data {
namespace {

constexpr int kLastAircraft = AirCraftHandler::NUMBER_OF_AIRCRAFT - 1;
constexpr AirCraftKind kGiftAircraft = AirCraftKind::GrummanF4FWildcat;
constexpr AirCraftKind kEventAircraft = AirCraftKind::Osprey;

int IndexOf(AirCraftKind kind) { return static_cast<int>(kind); }
AirCraftKind KindAt(int index) { return static_cast<AirCraftKind>(index); }

// An empty std::function throws when called, and both callbacks of the Minus methods default to
// empty.
void CallIfSet(const AirCraftHandler::Callback& action) {
  if (action) action();
}

}  // namespace

REGISTER_COMPONENT(AirCraftHandler);

void AirCraftHandler::Describe(Engine::Schema<AirCraftHandler>& schema) {
  schema.Operation("ChooseAirCraft", &AirCraftHandler::ChooseAirCraft);
  schema.Operation("NextAirCraft", &AirCraftHandler::NextAirCraft);
  schema.Operation("PreAirCraft", &AirCraftHandler::PreAirCraft);
  schema.Operation("UnlockAirCraft", &AirCraftHandler::UnlockAirCraft);
}

void AirCraftHandler::OnStart() {
  // The first unlock also chooses the aircraft and leaves index 1 behind, so the reset to -1 has
  // to come second.
  UnlockAirCraft(kGiftAircraft);
  currentAirCraft = -1;
}

void AirCraftHandler::OnApplicationPause(bool paused) {
  if (!paused) return;
  for (int index = 0; index < NUMBER_OF_AIRCRAFT; ++index) {
    SaveAirCraft(KindAt(index));
    WingmanAt(index).SaveWingman();
  }
}

void AirCraftHandler::OnApplicationQuit() {
  // The empty check keeps quitting from loading the records just for this. A trial aircraft gives
  // way to the highest owned one; -1 skips this line and becomes 0 on the next.
  if (!airCraftsInfo.empty() && currentAirCraft >= 0) currentAirCraft = ThisOrBestOwned(currentAirCraft);
  if (!IsAircraft(currentAirCraft)) currentAirCraft = 0;
}

void AirCraftHandler::OnDestroy() {
  if (!IsAircraft(currentAirCraft)) currentAirCraft = 0;
}

void AirCraftHandler::CreateAircraftWhenInit() {
  if (!airCraftsInfo.empty()) return;
  // Filled aside and moved in whole, so that airCraftsInfo is either empty or complete. Empty is
  // what marks it as not yet loaded.
  std::vector<AirCraftInfo> records;
  for (int index = 0; index < NUMBER_OF_AIRCRAFT; ++index) {
    records.push_back(LoadOrCreate(keys[index], AirCraftInfo::FromTable(index)));
    // A stored record may carry older texts and prices. For a fresh one this only repeats what
    // FromTable did.
    records.back().RefreshFromTable(index);
  }
  airCraftsInfo = std::move(records);
}

void AirCraftHandler::SaveAirCraft(AirCraftKind kind) {
  Platform::SaveStore::Save(keys.at(IndexOf(kind)), GetAirCraft(kind));
}

// An index outside 0 to 9 makes at() throw std::out_of_range.
AirCraftInfo& AirCraftHandler::GetAirCraft(AirCraftKind kind) { return GetAllAirCraft().at(IndexOf(kind)); }

std::vector<AirCraftInfo>& AirCraftHandler::GetAllAirCraft() {
  CreateAircraftWhenInit();
  return airCraftsInfo;
}

const std::string& AirCraftHandler::GetAircraftKeyName(AirCraftKind kind) {
  return AirCraftInfoSheet::Get(IndexOf(kind)).keyName;
}

AirCraftInfo& AirCraftHandler::GetCurrentAircraft() {
  // This getter also writes: a choice of -1 becomes 0 and stays so for later callers.
  currentAirCraft = std::clamp(currentAirCraft, 0, kLastAircraft);
  return GetAirCraft(KindAt(currentAirCraft));
}

int AirCraftHandler::GetChoosingAirCraft() {
  // GetCurrentAircraft clamps the index as it runs, so the value returned below is in range.
  GameStatistic::Instance()->isChoosingLockingAirCraft = !GetCurrentAircraft().isUnlocked;
  return currentAirCraft;
}

const std::string& AirCraftHandler::GetCurrentAircraftKeyName() {
  return GetAircraftKeyName(KindAt(GetChoosingAirCraft()));
}

int AirCraftHandler::GetAirCraftUnlockedToShowInMap() { return ThisOrBestOwned(GetChoosingAirCraft()); }

// Best means the highest index: with 1 and 4 owned, 7 gives 4. With nothing owned the index comes
// back unchanged, so the result alone does not prove ownership.
int AirCraftHandler::ThisOrBestOwned(int index) {
  if (IsUnlockAircraftAt(index)) return index;
  for (int best = kLastAircraft; best >= 0; --best) {
    if (IsUnlockAircraftAt(best)) return best;
  }
  return index;
}

// An index out of range selects aircraft 0 and returns with no event and the trial flag untouched.
// A locked aircraft can be chosen: that raises OnCurrentAircraftChange but not
// ChooseAirCraftSuccess, and sets the flag.
void AirCraftHandler::ChooseAirCraft(AirCraftKind kind) {
  if (!IsAircraft(IndexOf(kind))) {
    currentAirCraft = 0;
    return;
  }
  currentAirCraft = IndexOf(kind);
  OnCurrentAircraftChange.Raise();
  const bool owned = GetAirCraft(kind).isUnlocked;
  if (owned) ChooseAirCraftSuccess.Raise(kind);
  GameStatistic::Instance()->isChoosingLockingAirCraft = !owned;
}

// Stops at 9 instead of wrapping round; there it chooses 9 again, events included. From -1 it goes
// to 0.
void AirCraftHandler::NextAirCraft() { ChooseAirCraft(KindAt(std::min(currentAirCraft + 1, kLastAircraft))); }

void AirCraftHandler::PreAirCraft() { ChooseAirCraft(KindAt(std::max(currentAirCraft - 1, 0))); }

// An aircraft already owned returns early, so the gift made at each start raises no event and
// leaves the choice alone once it has been stored.
void AirCraftHandler::UnlockAirCraft(AirCraftKind kind) {
  AirCraftInfo& aircraft = GetAirCraft(kind);
  if (aircraft.isUnlocked) return;
  // Must precede ChooseAirCraft, which reads it to decide whether to raise ChooseAirCraftSuccess.
  aircraft.isUnlocked = true;
  UnlockAirCraftSuccess.Raise(kind);
  ChooseAirCraft(kind);
  SaveAirCraft(kind);
}

bool AirCraftHandler::IsUnlockAircraftAt(int index) {
  // The range test comes first, since GetAirCraft throws on a bad index.
  return IsAircraft(index) && GetAirCraft(KindAt(index)).isUnlocked;
}

bool AirCraftHandler::IsUnlockAllAircaft() {
  for (int index = 0; index < NUMBER_OF_AIRCRAFT; ++index) {
    if (KindAt(index) != kEventAircraft && !IsUnlockAircraftAt(index)) return false;
  }
  return true;
}

int AirCraftHandler::GetLargestAircraftLocked(int numberCraft, bool includeLast) {
  // With numberCraft 10 and includeLast false the scan runs from 8 down to 1. With 2 it starts at
  // 0, so end is 0 too and the first aircraft is checked.
  const int start = numberCraft - (includeLast ? 1 : 2);
  // The first aircraft is looked at only when there is no other.
  const int end = std::min(start, 1);
  for (int index = start; index >= end; --index) {
    if (!GetAirCraft(KindAt(index)).isUnlocked) return index;
  }
  return -1;
}

int AirCraftHandler::GetCurrentPlaneCraft(AirCraftKind kind) { return GetAirCraft(kind).currentCraft; }

void AirCraftHandler::AddPlaneCraft(AirCraftKind kind, int value) {
  int& crafts = GetAirCraft(kind).currentCraft;
  crafts = SaturatingAdd(crafts, value);
  SaveAirCraft(kind);
}

void AirCraftHandler::MinusPlaneCraft(AirCraftKind kind, int value, const Callback& actionSuccess,
                                      const Callback& actionFail) {
  // Holding exactly the price is enough: 30 less 30 leaves 0. The lower count is saved before
  // actionSuccess runs; on failure nothing changes.
  const bool enough = GetCurrentPlaneCraft(kind) >= value;
  if (enough) AddPlaneCraft(kind, -value);
  CallIfSet(enough ? actionSuccess : actionFail);
}

WingmanInfo& AirCraftHandler::WingmanAt(int index) {
  if (listWingmanInfo.empty()) ReloadListWingman();
  return listWingmanInfo.at(index);
}

WingmanInfo& AirCraftHandler::GetWingmanInfo(AirCraftKind kind) { return WingmanAt(IndexOf(kind)); }

int AirCraftHandler::GetCurrentWingmanCraft(AirCraftKind kind) { return GetWingmanInfo(kind).currentWingmanCraft; }

void AirCraftHandler::AddWingmanCraft(AirCraftKind kind, int value) {
  WingmanInfo& wingman = GetWingmanInfo(kind);
  wingman.currentWingmanCraft = SaturatingAdd(wingman.currentWingmanCraft, value);
  wingman.SaveWingman();
}

void AirCraftHandler::MinusWingmanCraft(AirCraftKind kind, int value, const Callback& actionSuccess,
                                        const Callback& actionFail) {
  const bool enough = GetCurrentWingmanCraft(kind) >= value;
  if (enough) AddWingmanCraft(kind, -value);
  CallIfSet(enough ? actionSuccess : actionFail);
}

void AirCraftHandler::UnlockWingmanKind(AirCraftKind kind) { UnlockWingmanKind(IndexOf(kind)); }

void AirCraftHandler::UnlockWingmanKind(int index) { WingmanAt(index).Unlock(); }

// Goes through GetChoosingAirCraft, so asking also clamps the choice and updates the trial flag.
bool AirCraftHandler::IsCurrentWingmanUnlocked() { return IsWingmanUnlockAtIndex(GetChoosingAirCraft()); }

bool AirCraftHandler::IsWingmanUnlockAtIndex(int index) { return WingmanAt(index).isUnlock; }

void AirCraftHandler::SaveAircraftAndWingman(int index, const AirCraftInfo& acInfo, bool isWMUnlock,
                                             int currentWMCraft) {
  Platform::SaveStore::Save(keys.at(index), acInfo);
  WingmanInfo::SetWingman(index, isWMUnlock, currentWMCraft);
}

void AirCraftHandler::ReloadListWingman() {
  // Destroys the old entries, so a reference from GetWingmanInfo must not be kept across a reload.
  listWingmanInfo.clear();
  for (int index = 0; index < NUMBER_OF_AIRCRAFT; ++index) listWingmanInfo.emplace_back(index);
}

}  // namespace Vuzad::Data
