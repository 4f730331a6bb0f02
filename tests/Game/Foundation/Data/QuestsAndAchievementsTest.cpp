/*
 * Tests daily quests and achievements from progress through claim to payment, with small tables in
 * place of the real ones so that the expected sums are known. The handlers are singletons that
 * load their records when first used, so tables and stored records must be set up before the first
 * call to Quests or Achievements. Rewards go into the GameUnit wallet, which starts with 1000
 * stars, and the tests read them there.
 */
#include "Engine/Core/Schema.h"
#include "Engine/Time/Tweens.h"
#include "Game/Foundation/Data/AchievementHandler.h"
#include "Game/Foundation/Data/DailyQuestHandler.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Foundation/Startup/InitFirebase.h"
#include "Platform/Analytics/Recorder.h"
#include "Support/GameTest.h"
#include "Support/Tables.h"

using namespace Platform;
using namespace Vuzad::Data;

namespace {

class DailyQuestTest : public GameTest {
 protected:
  DailyQuestTest() {
    ReplaceTable("DailyQuests", R"(orderNumber,questTarget,starReward,gemReward
        0,2,500,20
        1,9,300,0
        2,1,1,0
        3,1,1,0
        4,1,1,0
        5,1,1,0
        6,1,1,0)");
  }

  static Engine::Ref<DailyQuestHandler> Quests() { return DailyQuestHandler::Instance(); }
  static DailyQuestImp Stored(int index) {
    // `value()` throws if the quest was not stored, so a missing record fails the test instead of
    // passing as an empty one.
    return SaveStore::Find<DailyQuestImp>(DailyQuestHandler::keys[index]).value();
  }
};

class AchievementTest : public GameTest {
 protected:
  AchievementTest() {
    // A -1 marks a kind of reward that is not paid. Later steps grow evenly: the second row asks
    // for 100, 150, 200 and pays 150, 175 stars.
    ReplaceTable(
        "Achievements",
        R"(numberOrder,startNumberOfMissionToAchieve,amountOfNextAchievement,rewardStar,reward,amountOfNextReward
        0,10,10,-1,10,15
        1,100,50,150,-1,25
        2,9,9,1,-1,0
        3,9,9,1,-1,0
        4,9,9,1,-1,0
        5,9,9,1,-1,0
        6,9,9,1,-1,0)");
  }

  static Engine::Ref<AchievementHandler> Achievements() { return AchievementHandler::Instance(); }
};

}  // namespace

TEST_F(DailyQuestTest, StoredQuestsSurviveAMissingFirstKeyAndTakeTheTablesTargets) {
  SaveStore::Save("DailyQuestDestroyEnemies", DailyQuestImp{.process = 4, .target = 99, .isOpen = true});
  SaveStore::Save("numberOfMissionComplete", 2);
  Quests();
  RunFrames();
  EXPECT_EQ(Quests()->dailyQuestImps[1].process, 4);
  // The target comes from the table, so the stored 99 gives way to 9, while progress and the open
  // flag belong to the player's record.
  EXPECT_EQ(Quests()->dailyQuestImps[1].target, 9);
  EXPECT_EQ(Quests()->NumberOfMissionComplete(), 2);
  // The first quest had no record and was stored with a target of 3. The table's 2 is only in
  // memory until the pause writes it.
  EXPECT_EQ(Stored(0).target, 3);
  Suspend(1);
  EXPECT_EQ(Stored(0).target, 2);

  Quests()->ResetQuests();
  EXPECT_TRUE(Quests()->CheckNoQuest());
  EXPECT_EQ(Stored(1).process, 0);
  EXPECT_EQ(SaveStore::Find<int>("numberOfMissionComplete"), 0);
}

TEST_F(DailyQuestTest, TheMenuHearsOfAnOpenCompletedQuest) {
  int heard = 0;
  DailyQuestHandler::DailyquestCompleted.Subscribe(Quests().Get(), [&] { ++heard; });
  Quests()->PlusQuest(5, DailyQuestType::DestroyBosses);
  // Types beyond the seven quests must be ignored, not used as an index.
  Quests()->PlusQuest(5, static_cast<DailyQuestType>(9));
  // Five kills pass the target of 2, but a quest that is not open cannot be claimed.
  EXPECT_FALSE(Quests()->CheckCanClaim());
  Quests()->OpenQuest(DailyQuestType::DestroyBosses);
  LoadSceneText("children: []", "Elsewhere");
  EXPECT_EQ(heard, 0);
  LoadSceneText("children: []", "SomeMenu");
  EXPECT_EQ(heard, 1);
}

TEST_F(DailyQuestTest, AClaimIsStoredBeforeItIsPaidAndPaysOnce) {
  // The listener runs during the payment, so it sees what is on disk at that moment. Were the
  // claim stored later, a kill in between could let the reward be paid again.
  GameUnit::GemUpdateSuccess.Subscribe(Quests().Get(), [] {
    EXPECT_TRUE(Stored(0).isClaim);
    EXPECT_EQ(SaveStore::Find<int>("numberOfMissionComplete"), 1);
  });
  Quests()->ChangeNumberOfMissionComplete(1);
  Quests()->ClaimQuest(DailyQuestType::DestroyBosses);
  Quests()->ClaimQuest(DailyQuestType::DestroyBosses);
  Quests()->ClaimQuest(DailyQuestType::DestroyEnemies);
  // The first quest lists 500 stars and 20 gems but pays only the gems. The stars are 1000 + 300
  // from the second quest, and the repeated claim adds nothing.
  EXPECT_EQ(GameUnit::Instance()->GemNumber(), 20);
  EXPECT_EQ(GameUnit::Instance()->StarNumber(), 1300);
}

TEST_F(DailyQuestTest, AClaimIsReportedWithTheNewTotal) {
  // Set by hand, as no real Firebase start takes place in the test.
  InitFirebase::Instance()->firebaseInitialized = true;
  Quests()->ClaimQuest(DailyQuestType::DestroyEnemies);
  ASSERT_FALSE(Analytics::Recorder::Recent().empty());
  const Engine::Value& report = Analytics::Recorder::Recent().back().parameters;
  EXPECT_EQ(report["coin_name_param"].AsText(), "Star");
  EXPECT_EQ(report["coin_total_after_change_param"].AsInt(), 1300);
}

TEST_F(AchievementTest, EachClaimClimbsOneStepAndIsStoredAtOnce) {
  int announced = 0;
  AchievementHandler::AchievementComplete.Subscribe(Achievements().Get(), [&] { ++announced; });
  RunFrames();
  Achievements()->PlusAchievement(AchievementType::DestroyEnemies, 99);
  Achievements()->PlusAchievement(AchievementType::DestroyEnemies, 60);
  // 99 falls short of 100, and 99 + 60 = 159 passes it, so one announcement is due.
  EXPECT_EQ(announced, 1);

  Achievements()->ClaimAchivement(AchievementType::DestroyEnemies);
  // 159 also covers the second step at 150, but not the third at 200, so exactly two claims are
  // open.
  EXPECT_TRUE(Achievements()->CheckCanClaim());
  Achievements()->ClaimAchivement(AchievementType::DestroyEnemies);
  EXPECT_FALSE(Achievements()->CheckCanClaim());
  EXPECT_EQ(Achievements()->GetNumberOfMission(AchievementType::DestroyEnemies), 200);
  EXPECT_EQ(GameUnit::Instance()->StarNumber(), 1000 + 150 + 175);
  ReopenStores();
  EXPECT_EQ(SaveStore::Load<AchievementImp>("DestroyEnemiesAchievement").level, 2);
}

TEST_F(AchievementTest, MedalsComeFromTheWalletAndOtherRecordsSurviveAMissingFirstKey) {
  ClientDataCache::SetLevelStarCountXY(1, 0, 111);
  SaveStore::Save("TotalUpgradeTimesWeapon", AchievementImp{.level = 4});
  Achievements();
  RunFrames();
  // The level's 111 counts as three medals, which the achievement takes from the wallet and not
  // from a record of its own.
  EXPECT_EQ(Achievements()->achievements[0].numberCurrentOfAchievement, 3);
  // Level 4 of this row asks for 9 + 4 * 9 = 45.
  EXPECT_EQ(Achievements()->GetNumberOfMission(AchievementType::TotalUpgradeWeapon), 45);
  Achievements()->ClaimAchivement(AchievementType::TotalCollectedMedals);
  EXPECT_EQ(GameUnit::Instance()->GemNumber(), 10);
}

TEST_F(AchievementTest, TheLoadingScreenEndsEveryTween) {
  const Engine::Ref<Engine::Object> kept = &Achievements()->Owner();
  bool completed = false;
  Engine::Tweens::Scale(kept, 2.0f, 1).OnComplete(Achievements().Get(), [&] { completed = true; });
  LoadSceneText("children: []", "SomeLoading");
  // Long enough for the tween to complete if the loading scene had left it alive.
  RunSeconds(2);
  EXPECT_FALSE(completed);
}
