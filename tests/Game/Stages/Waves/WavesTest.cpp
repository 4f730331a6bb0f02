/*
 * Plays waves to their end to check that a wave which picks one of several turns finishes without
 * those it left out, and that the mode scenes clear the campaign's level and difficulty. The
 * scenes are built from text or loaded by name, and the tests kill the enemies themselves through
 * the static LevelManager::aliveEnemy.
 */
#include <fmt/format.h>

#include "Engine/Scene/Scenes.h"
#include "Game/Corvane/Core/BaseEnemy.h"
#include "Game/Corvane/Core/LevelManager.h"
#include "Game/Corvane/Core/TurnManager.h"
#include "Game/Menu/ShowPopUpChoose.h"
#include "Support/GameTest.h"

using Corvane::LevelManager;

namespace {

/// A pause, and then a boss wave whose candidates are each a single scout.
class WavesTest : public GameTest {
 protected:
  void Play(int candidates) {
    std::string turns, names;
    for (int candidate = 0; candidate < candidates; ++candidate) {
      turns += fmt::format("{{use: turns/Stream, name: Boss{}, enemy: Scout, path: Hover, hold: 60}}, ", candidate);
      names += fmt::format("Boss{}, ", candidate);
    }
    // The text goes through fmt::format, so literal braces are doubled. The lists end in a comma,
    // which YAML allows in a flow list.
    LoadSceneText(fmt::format(R"(
children:
  - {{name: Plane, tag: Player, position: [0, -6]}}
  - {{use: battle/Pools}}
  - {{use: battle/DeadZone}}
  - use: battle/Level
    waves:
      - {{name: Pause, NextWave: {{timeWait: 2.5}}}}
      - {{use: battle/Wave, name: Bosses, RandomBossFight: {{wave: ., listBosses: [{}]}}, turns: [{}]}}
)",
                              names, turns));
    Corvane::LevelManagerCore::Instance()->OnGameStateChange.Subscribe(
        Engine::kForever, [this](Corvane::GameStateType state) { won = state == Corvane::GameStateType::Victory; });
  }

  // Tells whether the latest state change was to Victory; a later change to another state clears
  // it again.
  bool won = false;
};

TEST_F(WavesTest, APauseWaitsAndARandomBossWaveEndsWithTheOneBossItSends) {
  for (const int candidates : {2, 3}) {
    SCOPED_TRACE(candidates);
    won = false;
    Play(candidates);
    const auto turns = Engine::Scenes::FindAll<Corvane::TurnManager>(Engine::Search::IncludeInactive);
    // The pick is made at loading, while the pause still runs, so turns that are not active yet
    // must be searched too.
    EXPECT_EQ(std::ranges::count_if(turns, [](const auto& turn) { return turn->IsEnabled(); }), 1);

    RunSeconds(2.4);
    EXPECT_TRUE(LevelManager::aliveEnemy.empty());
    RunSeconds(0.3);
    ASSERT_EQ(LevelManager::aliveEnemy.size(), 1U);
    // The scout is told to hold for 60, so the win a few frames later comes from its death and not
    // from its leaving.
    LevelManager::aliveEnemy.front()->Die(Corvane::EnemyKilledBy::DeadZone);
    RunFrames(3);
    EXPECT_TRUE(won);
  }
}

// The assault and the intercept are played at no level of the campaign and at its first difficulty.
TEST_F(WavesTest, TheModeScenesPlayAtNoLevelOfTheCampaign) {
  LoadTables();
  for (const char* scene : {"EndLess", "Boss"}) {
    SCOPED_TRACE(scene);
    // Values other than 0 go in first, so the zeros below must come from the load.
    ShowPopUpChoose::modePlay = 2;
    ShowPopUpChoose::openLevel = 7;
    LoadScene(scene);
    EXPECT_EQ(ShowPopUpChoose::modePlay, 0);
    EXPECT_EQ(ShowPopUpChoose::openLevel, 0);
  }
}

// The assault's armada leads with one of two heavy turns, and ends with what it really sent.
TEST_F(WavesTest, TheArmadaSendsOneOfItsTwoLeadersAndEndsWithoutTheOther) {
  LoadTables();
  LoadSceneText(R"(
children:
  - {name: Plane, tag: Player, position: [0, -6]}
  - {use: battle/Pools}
  - {use: battle/DeadZone}
  - {use: battle/Level, waves: [{use: modes/waves/Armada}]}
)");
  Corvane::LevelManagerCore::Instance()->OnGameStateChange.Subscribe(
      Engine::kForever, [this](Corvane::GameStateType state) { won = state == Corvane::GameStateType::Victory; });
  EXPECT_NE(Named("Armada/Fortress")->Get<Corvane::TurnManager>()->IsEnabled(),
            Named("Armada/Warlord")->Get<Corvane::TurnManager>()->IsEnabled());

  for (int second = 0; second < 60 && !won; ++second) {
    RunSeconds(1);
    // A copy is walked, because a death may change the static list during the loop.
    const auto alive = LevelManager::aliveEnemy;
    for (const auto& enemy : alive) enemy->Die(Corvane::EnemyKilledBy::DeadZone);
  }
  EXPECT_TRUE(won);
}

}  // namespace
