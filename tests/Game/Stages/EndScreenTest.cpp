/*
 * Tests what the Win and Lose scenes pay, save and show. A battle leaves its result in statics
 * (health, gold, enemies spawned and killed, score), and the end screen reads them while loading,
 * so the tests fill these first and load the scene after. Saved goals and balances carry over from
 * one load to the next within a test, which is how repeated wins are checked.
 */
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Corvane/Core/LevelManagerCore.h"
#include "Game/Ext/OnlineCache.h"
#include "Game/Foundation/Data/DailyQuestHandler.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Menu/ShowPopUpChoose.h"
#include "Game/Stages/End/EndGameUI.h"
#include "Platform/Analytics/Recorder.h"
#include "Support/GameTest.h"

using namespace Vuzad::Data;
using Corvane::LevelManagerCore;

namespace {

/// Level 2 on Hard, whose goals are 70 % of the health and 90 % of the enemies.
class EndScreenTest : public GameTest {
 protected:
  EndScreenTest() {
    StartServices();
    // Level 2 takes row 1, as the rows count from 0. The 1s in row 0 would show up in the totals
    // if the wrong row were paid.
    ReplaceTable("RewardWhenCompleteMissions", "id,hard_gold,hard_gem,hard_module \n 0,1,1,1 \n 1,500,7,9");
    ShowPopUpChoose::openLevel = 2;
    ShowPopUpChoose::modePlay = 1;
    // With a maximum of 100 the health passed to Win is also its percentage.
    EndGameUI::playerMaxHp = 100;
    EndGameUI::playerStar = 0;
  }

  static void Win(int health, int killed, int spawned = 100) {
    EndGameUI::playerHp = health;
    LevelManagerCore::enemySpawned = {{"Scout", spawned / 2}, {"Bomber", spawned / 2}};
    // The second share is the remainder, so an odd count stays whole: 89 becomes 44 and 45.
    LevelManagerCore::enemyKilled = {{"Scout", killed / 2}, {"Bomber", killed - killed / 2}};
    LoadScene("Win");
  }

  // Gold earned since the start, without what a new player is given.
  static int Gold() { return GameUnit::Instance()->StarNumber() - GameUnit::kStartingGold; }
  static int Progress(DailyQuestType quest) {
    return DailyQuestHandler::Instance()->dailyQuestImps[static_cast<size_t>(quest)].process;
  }
};

// The plays build on each other. 69 health gives only the medal for winning; 70 meets the health
// goal while 89 kills miss theirs; 90 kills complete 111 although the health is only 10, since a
// goal once reached stays. The fourth play adds no medal, and only the fifth moves
// MissionsComplete.
TEST_F(EndScreenTest, EachMedalAndTheFirstRewardArePaidOnce) {
  const struct {
    int health, killed, spawned;
    int code, medals, flawless;
  } plays[] = {
      {69, 0, 0, 100, 1, 0},    {70, 89, 100, 110, 2, 0}, {10, 90, 100, 111, 3, 0},
      {10, 10, 100, 111, 3, 0}, {99, 99, 100, 111, 3, 1},
  };
  for (const auto& play : plays) {
    // The distance from the first play is its index, which names the case when a check fails.
    SCOPED_TRACE(&play - plays);
    Win(play.health, play.killed, play.spawned);
    EXPECT_EQ(ClientDataCache::GetLevelStarCountXY(2, 1), play.code);
    EXPECT_EQ(GameUnit::Instance()->MedalNumber(), play.medals);
    EXPECT_EQ(ClientDataCache::TotalStarRemaining(), play.medals);
    EXPECT_EQ(Progress(DailyQuestType::MissionsComplete), play.flawless);
    EXPECT_EQ(Named("Health/Won")->IsActive(), play.code >= 110);
    EXPECT_EQ(Named("Kills/Won")->IsActive(), play.code == 111);
    EXPECT_EQ(Named("FirstClear")->IsActive(), &play == plays);
  }
  // Paid by the first play alone, while the daily quest below counts all five wins.
  EXPECT_EQ(Gold(), 500);
  EXPECT_EQ(GameUnit::Instance()->GemNumber(), 7);
  EXPECT_EQ(GameUnit::Instance()->ModuleNumber(), 9);
  EXPECT_EQ(Progress(DailyQuestType::HardIsHandle), 5);
}

TEST_F(EndScreenTest, ALevelWithoutEnemiesLogsNoneOfThemKilled) {
  Engine::Tracked listening;
  std::vector<int> shares;
  Platform::Analytics::Recorder::Added.Subscribe(listening, [&](const Platform::Analytics::Record& record) {
    if (record.name == "percent_destroy_enemy") shares.push_back(record.parameters["percent"].AsInt());
  });
  // With nothing spawned there is nothing to divide by, and the share logged has to be 0.
  Win(100, 0, 0);
  EXPECT_EQ(shares, std::vector{0});
}

TEST_F(EndScreenTest, OnlyAPlausibleBestScoreIsKept) {
  // The order matters, as the best score is kept between the rounds: 800 does not beat 900, 200001
  // is over the limit and refused, and 200000 is just allowed.
  for (const auto& [score, best] : {std::pair{900, 900}, {800, 900}, {200001, 900}, {200000, 200000}}) {
    LevelManagerCore::SetScore(score);
    Win(1, 1);
    EXPECT_EQ(OnlineCache::ScoreLocal(), best);
  }
  EXPECT_TRUE(Logged("Impossible"));
}

TEST_F(EndScreenTest, ADefeatPaysTheGoldAndABonusTakenAtOnceStaysOnTheCounter) {
  // Set before the scene loads, since the defeat pays it on loading.
  EndGameUI::playerStar = 40;
  LoadScene("Lose");
  EXPECT_EQ(Gold(), 40);
  EXPECT_EQ(ClientDataCache::GetLevelStarCountXY(2, 1), 0);

  const auto screen = The<EndGameUI>();
  // No time runs between loading and the bonus, so the counter is still on its way to 40 when the
  // total changes.
  screen->WatchAds();
  screen->OnRewardedComplete();
  RunSeconds(3);
  // The 40 are paid already and the bonus adds 120. After three seconds the counter must rest at
  // 160 and not fall back to the first sum.
  EXPECT_EQ(Gold(), 160);
  EXPECT_EQ(screen->star->GetText(), "160");
  EXPECT_FALSE(screen->x2Star->interactable);
}

}  // namespace
