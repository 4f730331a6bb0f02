/*
 * Keeps the level map in step with the saved progress and moves the aircraft along it.
 * CompleteLevel stores a result through _mapProgressManager and refreshes the nodes if a map is
 * present. Reset does the whole refresh in a fixed order: UpdateMapLevels hands each node its
 * lock, PlaceCharacterToLastUnlockedLevel reads those locks to find the highest open level, and
 * the camera is set last. GoToLevel jumps or walks to an open level, and both ways end in
 * RaiseLevelReached.
 */
#include "Game/Menu/Map/LevelsMap.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/Format.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/MapCamera.h"
#include "Engine/UI/WaypointsMover.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Menu/Map/MapLevel.h"
#include "Game/Menu/ShowPopUpChoose.h"

using Engine::Format;
using Engine::Ref;

namespace {

/// How far up the road the camera looks.
constexpr float kLookAhead = 2.2f;

// A saved total as a pair of functions, so that a difficulty number can pick which one is read and
// written.
struct StarTotal {
  int (*get)();
  void (*set)(int);
};
// Indexed by difficulty, so the rows have to stay in the order of the mode numbers.
constexpr StarTotal kStarTotals[] = {{ClientDataCache::NumberStarNormal, ClientDataCache::SetNumberStarNormal},
                                     {ClientDataCache::NumberStarHard, ClientDataCache::SetNumberStarHard},
                                     {ClientDataCache::NumberStarCrazy, ClientDataCache::SetNumberStarCrazy}};

// The saved total only grows: with 40 stored, 38 changes nothing and 41 is written. A mode out of
// range is clamped, so a negative one uses the first row.
void RaiseStarTotal(int mode, int stars) {
  const StarTotal& total = kStarTotals[std::clamp(mode, 0, LevelsMap::kDifficultyCount - 1)];
  if (total.get() < stars) total.set(stars);
}

}  // namespace

REGISTER_COMPONENT(LevelsMap);

void LevelsMap::Describe(Engine::Schema<LevelsMap>& schema) {
  schema.Field("IsGenerated", &LevelsMap::IsGenerated);
  schema.Field("Count", &LevelsMap::Count);
  schema.Field("LevelHighest", &LevelsMap::LevelHighest);
  schema.Field("WaypointsMover", &LevelsMap::WaypointsMover).Required();
  schema.Field("CharacterLevel", &LevelsMap::CharacterLevel).Required();
  schema.Field("TranslationType", &LevelsMap::TranslationType);
  schema.Field("IsClickEnabled", &LevelsMap::IsClickEnabled);
  schema.Operation("Reset", &LevelsMap::Reset);
  schema.Operation("SetCameraToCharacter", &LevelsMap::SetCameraToCharacter);
  schema.Operation("GoToLevel", &LevelsMap::GoToLevel);
}

// ---- The record

void LevelsMap::CompleteLevel(int level, int code, int mode) {
  // An invalid code is logged and dropped before anything is saved.
  if (code < 1 || code > kPerfectCode) {
    return Engine::Log::Info(Format("Can't complete level {0}. Invalid stars count {1}.", level, code));
  }
  // The better of the new and the saved code is kept, so replaying a level with code 1 after a 3
  // stores 3 again.
  _mapProgressManager->SaveLevelStarsCount(level, std::max(code, _mapProgressManager->LoadLevelCode(level, mode)),
                                           mode);
  // Without a map the result is still saved, and the nodes catch up at their next refresh.
  if (_instance) _instance->UpdateMapLevels();
  // Only normal mode moves this record, and only for a level above logLevelHighest, which
  // PlaceCharacterToLastUnlockedLevel sets.
  if (mode == kNormal && logLevelHighest < level) ClientDataCache::SetLevelHighestNormalMode(level);
}

bool LevelsMap::IsLevelLockedAtMode(int level, int mode) {
  // Level 1 is always open, and the test on its number keeps level 0 from being looked up. Level 5
  // opens with the first star won on level 4 in the same mode.
  return level > 1 && _mapProgressManager->LoadLevelStarsCount(level - 1, mode) == 0;
}

int LevelsMap::MedalsAtMode(int mode) {
  int total = 0;
  for (int level = 1; level <= kLevelCount; ++level) total += _mapProgressManager->LoadLevelStarsCount(level, mode);
  return total;
}

int LevelsMap::GetCurrentTotalMedal() { return MedalsAtMode(kNormal) + MedalsAtMode(kHard) + MedalsAtMode(kCrazy); }

// ---- The nodes

void LevelsMap::OnEnable() {
  if (IsGenerated) Reset();
}

void LevelsMap::Reset() {
  UpdateMapLevels();
  PlaceCharacterToLastUnlockedLevel();
  SetCameraToCharacter();
}

// Sorted by Number, since the order of the children need not be that of the levels.
// PlaceCharacterToLastUnlockedLevel depends on this order. The nodes are gathered afresh at each
// call, so callers do better to keep the result than to ask within a loop.
std::vector<Ref<MapLevel>> LevelsMap::Nodes() const {
  std::vector<Ref<MapLevel>> nodes = Owner().GetAllInChildren<MapLevel>();
  std::ranges::sort(nodes, {}, [](const Ref<MapLevel>& node) { return node->Number; });
  return nodes;
}

// Throws when no node has the number, so callers can use the result without a null check.
Ref<MapLevel> LevelsMap::Node(int level) const {
  for (const Ref<MapLevel>& node : Nodes()) {
    if (node->Number == level) return node;
  }
  throw std::out_of_range(Format("The map has no level {0}", level));
}

void LevelsMap::UpdateMapLevels() {
  const IMapProgressManager& progress = *_mapProgressManager;
  for (const Ref<MapLevel>& node : Nodes()) {
    // The lock comes from normal mode alone and is passed on for all three difficulties.
    const bool locked = IsLevelLockedAtMode(node->Number, kNormal);
    for (const int mode : {kNormal, kHard, kCrazy}) {
      node->UpdateState(progress.LoadLevelStarsCount(node->Number, mode), locked, mode);
    }
    if (locked) {
      node->DisableHardCrazy();
    } else {
      node->SelfCheckMode(progress, kHard);
      node->SelfCheckMode(progress, kCrazy);
    }
  }
  // Updates the stored total of the difficulty now selected. The other two wait until they are
  // selected at a refresh.
  RaiseStarTotal(ShowPopUpChoose::modePlay, MedalsAtMode(ShowPopUpChoose::modePlay));
}

void LevelsMap::OnLevelSelected(int level) { LevelSelected.Raise(_instance, {level}); }

// ---- The aircraft

void LevelsMap::PlaceCharacterToLastUnlockedLevel() {
  for (const Ref<MapLevel>& node : Nodes()) {
    // The nodes come in rising order, so the last open one wins: with levels 1 to 5 open, both
    // numbers end at 5. Only the numbers are set here, and the aircraft is not moved.
    if (!node->IsLocked) LevelHighest = logLevelHighest = node->Number;
  }
}

void LevelsMap::SetCameraToCharacter() {
  const auto camera = Engine::Scenes::Find<Engine::MapCamera>();
  if (!camera) return;
  // Looks ahead only while there is road left. At the last level, or with no valid level open, the
  // camera centres on the aircraft.
  const bool roadGoesOn = ShowPopUpChoose::openLevel >= 1 && ShowPopUpChoose::openLevel < kLevelCount;
  camera->SetPosition(WaypointsMover->Owner().Position() + Engine::Vec2(0, roadGoesOn ? kLookAhead : 0));
}

void LevelsMap::GoToLevel(int level) {
  // Goes through _instance, so a map has to exist before this is called.
  _instance->TranslationType == Translation::Walk ? _instance->WalkToLevelInternal(level)
                                                  : _instance->JumpToLevel(level);
}

void LevelsMap::JumpToLevel(int level) {
  const Ref<MapLevel> node = Node(level);
  if (node->IsLocked) return Engine::Log::Info(Format("Can't jump to locked level number {0}.", level));
  WaypointsMover->Owner().SetPosition(node->PathPivot->Position());
  // Set before the event, so listeners of LevelReached already find the new node. A walk sets it
  // after the event, and they still find the node it started from.
  CharacterLevel = node;
  RaiseLevelReached(*node);
}

void LevelsMap::WalkToLevelInternal(int level) {
  const Ref<MapLevel> node = Node(level);
  if (node->IsLocked) return Engine::Log::Info(Format("Can't go to locked level number {0}.", level));
  // The walk starts at CharacterLevel, so that has to be the node where the aircraft stands. What
  // belongs to the arrival is left to the callback.
  WaypointsMover->Move(CharacterLevel->PathPivot, node->PathPivot, this, [this, node] {
    RaiseLevelReached(*node);
    CharacterLevel = node;
  });
}

void LevelsMap::RaiseLevelReached(const MapLevel& node) {
  // A node without a scene name only raises the event. With one, the load is requested first and
  // the event follows.
  if (!node.SceneName.empty()) Engine::Scenes::Load(node.SceneName);
  LevelReached.Raise(this, {node.Number});
}
