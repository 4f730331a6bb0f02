/*
 * Builds an endless level whose waves come from a generator and follows them from creation to the
 * HP of their enemies. Two waves are made when the scene wakes, and each wave start appends
 * another, so the number of waves made runs ahead of the wave being played. That lead decides
 * which row's coefficient an enemy gets. The last test checks the content rules on a faulty scene
 * instead.
 */
#include <fmt/format.h>

#include "Engine/Core/ContentCheck.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Corvane/Core/BaseEnemy.h"
#include "Game/Corvane/Core/LevelManager.h"
#include "Game/Corvane/Core/WaveManager.h"
#include "Game/Endless/WaveCacheManager.h"
#include "Support/GameTest.h"

using Corvane::LevelManager;

namespace {

/// An endless level of two rows: (1, 2) at HP x 1, then (3) at HP x 1.5, which repeats. A level-3 wave has an enemy
/// of 100 HP and one of 7.
class WaveCacheManagerTest : public GameTest {
 protected:
  WaveCacheManagerTest() {
    // The enemies hold their place for 60 s, so they are still alive when their HP is read.
    const std::string scout = "{use: turns/Stream, enemy: Scout, path: Hover, hold: 60, hp: 100}";
    const std::string fighter = "{use: turns/Stream, enemy: Fighter, path: Hover, hold: 60, hp: 7}";
    const std::string both = scout + ", " + fighter;
    for (const auto& [wave, turns] : {std::pair{1, scout}, {2, scout}, {3, both}})
      AddFile(fmt::format("templates/Level{}.yaml", wave), fmt::format("use: battle/Wave\nturns: [{}]\n", turns));
    LoadSceneText(R"(
children:
  - {name: Plane, tag: Player, position: [0, -6]}
  - {use: battle/Pools}
  - {use: battle/DeadZone}
  - {use: battle/Level, waves: []}
  - name: Generator
    WaveCacheManager:
      levelManager: Level
      zigZags: [{zigzag: "1,2", coeff: 1}, {zigzag: "3", coeff: 1.5}]
      waveTemplateSets: [{hardLevel: 1, gos: [Level1]}, {hardLevel: 2, gos: [Level2]}, {hardLevel: 3, gos: [Level3]}]
)");
    level = Engine::Scenes::Find<LevelManager>();
  }

  // Waves that have not started are inactive, hence the search that includes them.
  std::vector<std::string> Waves() const {
    std::vector<std::string> names;
    for (const auto& wave : level->Owner().GetAllInChildren<Corvane::WaveManager>(Engine::Search::IncludeInactive))
      names.push_back(wave->Owner().Name());
    return names;
  }

  // An enemy sits under its turn and the turn under its wave, so the grandparent's name tells
  // which wave sent it.
  std::vector<int> HPOfLastWave() const {
    std::vector<int> hp;
    for (const auto& enemy : LevelManager::aliveEnemy)
      if (enemy->Owner().Parent()->Parent()->Name() == "Level3") hp.push_back(enemy->maxHP);
    return hp;
  }

  Engine::Ref<LevelManager> level;
};

TEST_F(WaveCacheManagerTest, EachWaveStartAddsTheNextOfTheSequenceAndTheLastRowRepeats) {
  EXPECT_THAT(Waves(), testing::ElementsAre("Level1", "Level2"));
  RunFrames();  // the first wave starts
  EXPECT_THAT(Waves(), testing::ElementsAre("Level1", "Level2", "Level3"));
  level->NextWave();
  // Entry 4 lies past the sequence 1, 2, 3 and repeats the last row, which holds nothing but level
  // 3.
  EXPECT_THAT(Waves(), testing::ElementsAre("Level1", "Level2", "Level3", "Level3"));
  EXPECT_EQ(The<WaveCacheManager>()->sumWave, 4);
}

TEST_F(WaveCacheManagerTest, TheGeneratedWavesAreScaledByTheRowOfTheLatestWaveMade) {
  RunFrames(2);
  for (const auto& enemy : LevelManager::aliveEnemy) EXPECT_EQ(enemy->maxHP, 100);  // made at wake: never scaled
  level->NextWave();
  level->NextWave();  // the first generated wave starts, with five waves made
  RunFrames(2);
  // Waves made: 2 at wake, then one for each of three starts, which is 5. Entry 5 falls in the
  // repeated last row, so 100 becomes 150 and 7 becomes 10, the half of 10.5 being lost.
  EXPECT_THAT(HPOfLastWave(), testing::UnorderedElementsAre(150, 10));
  for (const auto& enemy : LevelManager::aliveEnemy) EXPECT_EQ(enemy->currentHP, enemy->maxHP);
  // Entries count from 1: the first row covers 1 and 2, and 3 opens the second row.
  EXPECT_FLOAT_EQ(The<WaveCacheManager>()->CoefficientOfEntry(2), 1);
  EXPECT_FLOAT_EQ(The<WaveCacheManager>()->CoefficientOfEntry(3), 1.5f);
  EXPECT_FLOAT_EQ(The<WaveCacheManager>()->CoefficientOfEntry(40), 1.5f);
}

TEST_F(WaveCacheManagerTest, TheContentCheckWantsASetOfWavesForEveryEntry) {
  // The scene is added as a file and not loaded. It holds one mistake for each expected message:
  // entry 4 without a set, an entry that is no number, level 1 given twice and level 2 with an
  // empty set.
  AddFile("scenes/Gappy.yaml", R"(
children:
  - {use: battle/Level, waves: []}
  - WaveCacheManager:
      levelManager: Level
      zigZags: [{zigzag: "1,4"}, {zigzag: "x"}]
      waveTemplateSets: [{hardLevel: 1, gos: [Level1]}, {hardLevel: 1, gos: [Level2]}, {hardLevel: 2, gos: []}])");
  const std::vector<std::string> problems = Engine::ContentCheck::RunAll();
  for (const char* expected : {"'4' names no set", "'x' names no set", "level 1 has two sets", "level 2 has no wave"})
    EXPECT_THAT(problems, testing::Contains(testing::HasSubstr(expected)));
}

}  // namespace
