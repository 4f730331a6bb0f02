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

  bool won = false;
};

TEST_F(WavesTest, APauseWaitsAndARandomBossWaveEndsWithTheOneBossItSends) {
  for (const int candidates : {2, 3}) {
    SCOPED_TRACE(candidates);
    won = false;
    Play(candidates);
    const auto turns = Engine::Scenes::FindAll<Corvane::TurnManager>(Engine::Search::IncludeInactive);
    EXPECT_EQ(std::ranges::count_if(turns, [](const auto& turn) { return turn->IsEnabled(); }), 1);

    RunSeconds(2.4);
    EXPECT_TRUE(LevelManager::aliveEnemy.empty());
    RunSeconds(0.3);
    ASSERT_EQ(LevelManager::aliveEnemy.size(), 1U);
    LevelManager::aliveEnemy.front()->Die(Corvane::EnemyKilledBy::DeadZone);
    RunFrames(3);
    EXPECT_TRUE(won);
  }
}

}  // namespace
