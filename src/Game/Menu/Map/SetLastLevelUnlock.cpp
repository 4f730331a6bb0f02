/*
 * Moves the map's markers to the node of the highest unlocked level, then has the dotted road
 * redrawn to the same level.
 */
#include "Game/Menu/Map/SetLastLevelUnlock.h"

#include "Engine/Scene/Describe.h"
#include "Game/Menu/Map/LevelsMap.h"
#include "Game/Menu/Map/LinesController.h"

namespace {

// Children of a node.
constexpr int kUnlockMarker = 1;
constexpr int kCurrentMarkers[] = {3, 4};

}  // namespace

REGISTER_COMPONENT(SetLastLevelUnlock);

void SetLastLevelUnlock::Describe(Engine::Schema<SetLastLevelUnlock>& schema) {
  schema.Field("linesController", &SetLastLevelUnlock::linesController).Required();
}

void SetLastLevelUnlock::SetPosLastUnlock() {
  // Levels count from 1 and children from 0, so level 1 is child 0 and LevelHighest must be at
  // least 1.
  const auto highest = Owner().Child(LevelsMap::Instance()->LevelHighest - 1);
  for (const auto& node : Owner().Children()) {
    for (const int marker : kCurrentMarkers) node->Child(marker)->SetActive(node == highest);
  }
  highest->Child(kUnlockMarker)->SetActive(false);
  linesController->UpdateLines();
}
