/*
 * Drives bosses through the calls that their animations and events would make, and reads HP,
 * positions and quest progress afterwards. A modular boss is a controller with child parts: hits
 * go to a part, a part's death lowers the controller's count, and the part's group event ends the
 * boss once that count has run out. Movement patterns replace one another on the controller. The
 * timed steps of LoopEvents are observed through objects that they switch on.
 */
#include "Game/Corvane/Core/LevelManager.h"
#include "Game/Enemy/Bosses/BossChildController.h"
#include "Game/Enemy/Bosses/BossController.h"
#include "Game/Enemy/Bosses/LoopEvents.h"
#include "Game/Foundation/Data/DailyQuestHandler.h"
#include "Support/GameTest.h"

namespace {

using namespace Engine;
using namespace NewBoss;

/// A modular boss of three parts, whose last part's group event calls `BossDead`.
class ModularBossTest : public GameTest {
 protected:
  // The extra fields are spliced in just after the list of parts, inside the controller's braces,
  // so a non-empty argument must begin with a comma.
  void Load(const std::string& bossFields = "") {
    LoadTables();
    LoadSceneText(R"(
children:
  - {use: battle/Pools}
  - name: Boss
    Asteroid: {ID: Boss, maxHP: 1}
    BossController: {baseEnemy: ., childs: [A, B, C)" +
                      std::string("]") + bossFields + R"(}
    children:
      - {each: [A, B, C], name: $item, BossChildController: {HPBossChild: 25, _eventDeadGroupChildActive: Boss:BossController.BossDead}}
)",
                  "Level7");
    RunFrames();
  }
  static Ref<BossChildController> Part(const char* name) { return Named(name)->Get<BossChildController>(); }
  static Ref<BossController> Boss() { return Named("Boss")->Get<BossController>(); }
  // Progress of the first daily quest, which rises by one for every call of BossDead that counts.
  static int BossesCredited() { return Vuzad::Data::DailyQuestHandler::Instance()->dailyQuestImps[0].process; }
};

TEST_F(ModularBossTest, APartTakesHitsOnlyWhileShownAndDiesOnce) {
  Load();
  Part("A")->SetupHPBossChild(0);
  // A part's HP is never set below 1, so a setup with 0 leaves it one hit from death.
  EXPECT_EQ(Part("A")->HPBossChild, 1);
  Part("B")->Owner().SetActive(false);
  Part("B")->HitBullet(100);
  EXPECT_EQ(Part("B")->HPBossChild, 25);
  Part("C")->HitBullet(30);
  Part("C")->HitBullet(30);
  // 25 - 30 = -5, and the second hit is ignored since the part is already dead. The count of
  // active parts therefore falls once, from its default 2 to 1.
  EXPECT_EQ(Part("C")->HPBossChild, -5);
  EXPECT_EQ(Boss()->CountBossChildActive, 1);
}

TEST_F(ModularBossTest, TheGroupEventFollowsTheCountOfActiveParts) {
  for (const bool counted : {false, true}) {
    Load();
    // Cleared for each pass, so that credits from the first cannot be taken for credits of the
    // second.
    Vuzad::Data::DailyQuestHandler::Instance()->dailyQuestImps[0].process = 0;
    if (counted) {
      // The setup puts the count at 0 and the three calls bring it to 3; added to the default 2,
      // they would leave the boss alive after its third part died.
      Boss()->SetupBossAttribute();
      for (int part = 0; part < 3; ++part) Boss()->AddBossChildActive();
    }
    Part("A")->HitBullet(25);
    Part("B")->HitBullet(25);
    // With the default count of 2, the second part to die already ends the boss, and the third again.
    EXPECT_EQ(BossesCredited(), counted ? 0 : 1);
    Part("C")->HitBullet(25);
    EXPECT_EQ(BossesCredited(), counted ? 1 : 2);
  }
}

TEST_F(ModularBossTest, ASkillNameBeginsWithItsDamage) {
  Load();
  // The damage is read from the first seven characters. "0000010Strike" takes 10 from 25;
  // "Strike1" is no number and "00020" is too short, so both leave 15; "0000015" takes the rest.
  // The HP carries over from one row to the next.
  for (const auto& [name, hp] : {std::pair{"0000010Strike", 15}, {"Strike1", 15}, {"00020", 15}, {"0000015", 0}}) {
    Part("A")->GetDamageSkill(name);
    EXPECT_EQ(Part("A")->HPBossChild, hp) << name;
  }
}

TEST_F(ModularBossTest, ThePingPongPatternSwingsBetweenTheSidesUntilReplaced) {
  Load(", speedMovement: 10");
  // At 10 units a second the boss is at 1 after 0.1 s, turns at 2 after 0.2 s and reaches -2 at
  // 0.6 s, the moment of the second sample.
  Boss()->MovementPingPongX(2);
  RunSeconds(0.1);
  EXPECT_NEAR(Named("Boss")->LocalPosition().x, 1, 0.2f);
  RunSeconds(0.5);
  EXPECT_NEAR(Named("Boss")->LocalPosition().x, -2, 0.2f);
  // Replaced, the swing stops where it was.
  const float stoppedAt = Named("Boss")->LocalPosition().x;
  Boss()->MovementY(1);
  RunSeconds(1);
  EXPECT_NEAR(Named("Boss")->LocalPosition().x, stoppedAt, 0.01f);
  EXPECT_NEAR(Named("Boss")->LocalPosition().y, 1, 0.01f);
}

TEST_F(ModularBossTest, TheCollectionPatternKeepsToOneCollection) {
  LoadTables();
  LoadSceneText(R"(
children:
  - name: Boss
    BossController: {baseEnemy: nearest, speedMovement: 0.01, useTime: true, delayNextPosInCollect: [0, 0], collectPointRandom: [Far, Near]}
    Asteroid: {ID: Boss, maxHP: 1}
  - {name: Far, children: [{position: [9, 9]}]}
  - {name: Near, children: [{position: [1, 0]}, {position: [-1, 0]}]}
)");
  // Index 1 picks the collection Near, whose points lie at x = 1 and -1. A move takes 0.01 s, so
  // every sample finds the boss at rest on a point, and one taken from Far would show as 9.
  Boss()->MovementRandomWithCollect(1);
  for (int move = 0; move < 5; ++move) {
    RunSeconds(0.05);
    EXPECT_NEAR(std::abs(Named("Boss")->LocalPosition().x), 1, 0.01f);
  }
  EXPECT_EQ(Boss()->lengtAllPoint, 2);
}

/// Boss routines made of timed steps, which each count their calls in a field of the step's own object.
class LoopEventsTest : public GameTest {
 protected:
  // A key of -1 makes the steps repeat for as long as the sequence runs; with 1 the first step
  // fires and nothing follows it.
  void Load(int firstKey) {
    LoadSceneText(
        R"(
children:
  - {name: Steps, LoopEvents: {keyLoop: )" +
        std::to_string(firstKey) +
        R"(, loopDatas: [{delay: 1, eventFired: Zero:SetActive(true)}, {delay: 2, eventFired: One:SetActive(true)}]}}
  - {name: Other, LoopEvents: {keyLoop: -1, loopDatas: [{delay: 0.5, eventFired: Two:SetActive(true)}], eventKillLoopData: Killed:SetActive(true)}}
  - {each: [Zero, One, Two, Killed], name: $item, active: false}
)");
  }
  // Switches the marks off again, so that a mark seen later proves a new call and not an old one.
  static void Reset() {
    for (const char* name : {"Zero", "One", "Two"}) Named(name)->SetActive(false);
  }
  static bool Shown(const char* name) { return Named(name)->IsActiveInHierarchy(); }
};

TEST_F(LoopEventsTest, StepsRunInOrderAndRoundAgainOrOnce) {
  for (const int key : {-1, 1}) {
    Load(key);
    Named("Steps")->Get<LoopEvents>()->StartLoopData();
    RunSeconds(1.05);
    EXPECT_TRUE(Shown("Zero"));
    EXPECT_FALSE(Shown("One"));
    // The delays add up: the first step fires at 1 s, the second at 1 + 2 = 3 s, and the round
    // begins again with the first at 4 s.
    RunSeconds(2);
    EXPECT_EQ(Shown("One"), key < 0);
    Reset();
    RunSeconds(1);
    EXPECT_EQ(Shown("Zero"), key < 0);
  }
}

TEST_F(LoopEventsTest, StartingOneSequenceStopsTheOther) {
  Load(-1);
  Named("Other")->Get<LoopEvents>()->StartLoopData();
  RunSeconds(0.6);
  EXPECT_TRUE(Shown("Two"));
  Named("Steps")->Get<LoopEvents>()->StartLoopData();
  Reset();
  // Left running, the other sequence would switch Two on again every half second, four times in
  // this span.
  RunSeconds(2);
  EXPECT_FALSE(Shown("Two"));
  EXPECT_TRUE(Shown("Zero"));
}

}  // namespace
