/*
 * Completes levels or pushes achievements in bulk through the game's own handlers, when one of the
 * registered operations is called. The three mode operations share `OpenMode` and differ only in
 * the difficulty they pass: 0, 1 or 2.
 */
#include "Game/Foundation/Debug/OpenAllDataToTest.h"

#include "Engine/Scene/Describe.h"
#include "Game/Foundation/Data/AchievementHandler.h"
#include "Game/Menu/Map/LevelsMap.h"

namespace {

constexpr int kThreeStars = 3;
constexpr int kAchievementKinds = 7;

}  // namespace

REGISTER_COMPONENT(OpenAllDataToTest);

void OpenAllDataToTest::Describe(Engine::Schema<OpenAllDataToTest>& schema) {
  using Self = OpenAllDataToTest;
  schema.Operation("OpenModeNormal", &Self::OpenModeNormal);
  schema.Operation("OpenModeHard", &Self::OpenModeHard);
  schema.Operation("OpenModeCrazy", &Self::OpenModeCrazy);
  schema.Operation("CompleteAllAchiement", &Self::CompleteAllAchiement);
}

void OpenAllDataToTest::OpenMode(int difficulty) {
  for (int level = 1; level <= kLevels; ++level) LevelsMap::CompleteLevel(level, kThreeStars, difficulty);
}

void OpenAllDataToTest::CompleteAllAchiement() {
  const auto achievements = Vuzad::Data::AchievementHandler::Instance();
  // Kinds are numbered from 0, so this covers 0 to 6. Each call adds the push again on top of
  // earlier ones.
  for (int kind = 0; kind < kAchievementKinds; ++kind) {
    achievements->PlusAchievement(static_cast<Vuzad::Data::AchievementType>(kind), kAchievementPush);
  }
}
