/*
 * Exercises the turns that run on request, outside the waves, together with the sample turns,
 * enemies and boss. A request goes to the FreeWave by name, which hands it to an idle turn of that
 * name, and the tests read the outcome from the level's list of live enemies. Joining the ids of
 * that list shows both how many enemies live and in what order they came. The remaining tests load
 * a turn straight into the only wave.
 */
#include "Engine/Render/SpriteRenderer.h"
#include "Game/BattleShip/GunShip.h"
#include "Game/Corvane/Core/LevelManager.h"
#include "Game/Corvane/Core/ScaleHP.h"
#include "Game/Corvane/Demo/FreeTurn.h"
#include "Game/Corvane/Demo/FreeWave.h"
#include "Game/Corvane/Demo/Samples/GunDemo1.h"
#include "Support/GameTest.h"

namespace {

using namespace Engine;
using namespace Corvane;
using namespace Corvane::Demo;

class DemoTest : public GameTest {
 protected:
  DemoTest() {
    LoadTables();
    // The two templates differ in nothing but their id, which is what AliveIds spells out.
    for (const std::string id : {"A", "B"}) {
      AddFile("templates/" + id + ".yaml", "{PathFollower: , Asteroid: {maxHP: 1, ID: " + id + "}}");
    }
  }

  // The free turns sit under the FreeWave, beside the level and not in its waves. Mother is a bare
  // object that serves as a target.
  void Load(const std::string& turns, const std::string& freeTurns = "") {
    LoadSceneText("children: [{use: battle/Pools}, {name: Mother, position: [3, 4]}, {FreeWave: , children: [" +
                  freeTurns + "]}, {use: battle/Level, waves: [{use: battle/Wave, turns: [" + turns + "]}]}]");
    RunFrames(3);
  }
  void LoadFreeTurns(int count, const std::string& fields) {
    // All copies share the name Escort, so one request has several turns to choose from.
    Load("", "{each: 1.." + std::to_string(count) + ", name: Escort, position: [1, 1], FreeTurn: {" + fields + "}}");
  }

  static void Start() { FreeWave::Instance()->StartTurn("Escort"); }
  // Returns a copy, so KillAll can walk it while each death changes the level's own list.
  static std::vector<Ref<BaseEnemy>> Alive() { return LevelManager::aliveEnemy; }
  static std::string AliveIds() {
    std::string ids;
    for (const auto& enemy : Alive()) ids += enemy->ID;
    return ids;
  }
  static void KillAll() {
    for (const auto& enemy : Alive()) enemy->Die(EnemyKilledBy::Player);
  }
};

TEST_F(DemoTest, ARequestTakesTheFirstIdleTurnOrIsDropped) {
  LoadFreeTurns(2, "listMiniTurn: [{enemyTemplate: A}]");
  FreeWave::Instance()->StartTurn("Nobody");
  // The unknown name above starts nothing. Two requests take the two turns, and the third finds
  // both busy and is dropped rather than kept for later.
  for (const char* expected : {"A", "AA", "AA"}) {
    Start();
    EXPECT_EQ(AliveIds(), expected);
  }
}

TEST_F(DemoTest, AFreeTurnRunsAgainInFull) {
  LoadFreeTurns(1, "listMiniTurn: [{enemyTemplate: A, number: 2}, {enemyTemplate: B}]");
  for (int run = 0; run < 2; ++run) {
    Start();
    RunSeconds(2);
    EXPECT_EQ(AliveIds(), "AAB");
    KillAll();
    // The turn has to be idle again here, or the request of the next round would be dropped.
    EXPECT_FALSE(The<FreeTurn>()->IsRunning());
  }
}

TEST_F(DemoTest, ARestartCancelsTheSpawnerOfARunThatTimedOut) {
  LoadFreeTurns(1, "timeToEnd: 0.2, listMiniTurn: [{enemyTemplate: A, number: 3}]");
  Start();
  RunSeconds(0.3);
  EXPECT_TRUE(Alive()[0]->isRemoved);
  Start();
  RunSeconds(3);
  // One enemy is left from the first run and three come from the second. A time-out alone does not
  // stop a spawner, so without the cancelling the first run's other two would appear as well.
  EXPECT_EQ(AliveIds(), "AAAA");
}

TEST_F(DemoTest, ATimeOutSparesAnEnemyThatAnotherTurnHasReused) {
  LoadFreeTurns(2, "timeToEnd: 2, timeToNextEnemy: 0.1, listMiniTurn: [{enemyTemplate: A, number: 2}]");
  Start();
  RunSeconds(1);
  const auto reused = Alive()[0];
  // The killed enemy goes back to the pool and the second turn takes it. The first turn times out
  // at 2 seconds and must remove just the enemy it still owns; the second turn's own time-out lies
  // beyond the end of the test.
  reused->Die(EnemyKilledBy::Player);
  Start();
  RunSeconds(1.5);
  EXPECT_TRUE(Alive()[0]->isRemoved);
  EXPECT_TRUE(reused->IsSpawned() && !reused->isRemoved);
}

TEST_F(DemoTest, EnemiesSpawnAtTheTargetOrWithoutOneAtTheTurn) {
  LoadFreeTurns(1, "spawnInTarget: true, listMiniTurn: [{enemyTemplate: A}]");
  Start();
  // With no target given, spawnInTarget falls back to the turn's own position.
  EXPECT_EQ(Alive()[0]->Owner().Position(), Vec2(1, 1));
  KillAll();
  FreeWave::Instance()->StartTurn("Escort", Named("Mother"));
  EXPECT_EQ(Alive()[0]->Owner().Position(), Vec2(3, 4));
}

TEST_F(DemoTest, ARunningTurnFollowsItsTarget) {
  LoadFreeTurns(1, "followTarget: true, followTargetLerp: false, listMiniTurn: [{enemyTemplate: A}]");
  FreeWave::Instance()->StartTurn("Escort", Named("Mother"));
  Named("Mother")->SetPosition({-1, 2});
  // With followTargetLerp off, a single frame is enough to land exactly on the target.
  RunFrames();
  EXPECT_EQ(Named("Escort")->Position(), Vec2(-1, 2));
}

TEST_F(DemoTest, ABattleshipTurnEndsWithItsLastTurret) {
  AddFile("templates/Gun.yaml", "GunShip: {ID: Gun, maxHP: 100}");
  Load(R"({position: [0, 5], TurnManagerBattleShip: {
      battleshipBody: {enemyTemplate: {PathFollower: , BattleShip: {ID: Body, maxHP: 1}}},
      listGunTurret: [{enemyTemplate: Gun, startPosition: [[1, 0], [2, 0], [3, 0]]}, {enemyTemplate: Gun}]}})");
  const auto turrets = Scenes::FindAll<GunShip>();
  ASSERT_EQ(turrets.size(), 4u);
  // Offsets count from the turn: [2, 0] from (0, 5) is (2, 5). The entry without a startPosition
  // still yields one turret, the fourth.
  EXPECT_EQ(turrets[1]->Owner().Position(), Vec2(2, 5));
  for (const auto& turret : turrets) {
    EXPECT_TRUE(The<TurnManager>()->IsRunning());
    turret->Die(EnemyKilledBy::Player);
  }
  EXPECT_FALSE(The<TurnManager>()->IsRunning());
}

TEST_F(DemoTest, HealthIsScaledFromTheTemplatesInEveryLife) {
  const auto enemy = Instantiate(Template::Load("A"))->Get<BaseEnemy>();
  enemy->maxHP = 100;
  // Each power applies to the 100 set before the first call: 1.5 gives 150 twice, not 225 the
  // second time. A power of -1 takes the third argument, 200, instead.
  for (const auto& [power, expected] : {std::pair{1.5f, 150}, {1.5f, 150}, {-1, 200}, {2, 200}}) {
    ScaleHP(*enemy, power, 200);
    EXPECT_EQ(enemy->maxHP, expected);
  }
}

TEST_F(DemoTest, ASampleTurnSpawnsAtItsOffsetsInOrder) {
  Load(
      "{position: [0, 5], TurnManagerEx2: {listMiniTurn: [{enemyTemplate: A, startPosition: [[1, 0], [-1, 0]]}, "
      "{enemyTemplate: B}]}}");
  EXPECT_EQ(AliveIds(), "A");
  RunSeconds(2);
  // An entry spawns once for each of its offsets before the next entry gets its turn, hence two of
  // A and then B.
  EXPECT_EQ(AliveIds(), "AAB");
  EXPECT_EQ(Alive()[1]->Owner().Position(), Vec2(-1, 5));
}

TEST_F(DemoTest, ATimeOutCreditsTheSampleDiver) {
  Load("{TurnManagerEx1: {timeToEnd: 1, listMiniTurn: [{enemyTemplate: samples/Diver}]}}");
  RunSeconds(1.1);
  // The points come although nobody shot the diver: the turn's time-out alone gives them.
  EXPECT_EQ(LevelManager::Score(), 10);
}

TEST_F(DemoTest, TheSampleBossUncoversAGunAndSinksAfterItsLast) {
  Load(R"({BattleshipAsTurn: {
      battleshipBody: {enemyTemplate: {BossDemo1: {ID: Boss, maxHP: 1, DieWhenAllGunDie: true}}},
      listGunTurret: [{each: [0, 0, 2], properties: [$item], enemyTemplate: {use: samples/Gun, GunDemo1: {ID: Gun, maxHP: 1}}}]}})");
  const auto guns = Scenes::FindAll<GunDemo1>();
  ASSERT_EQ(guns.size(), 3u);
  for (const auto& gun : guns) {
    // The third gun stays hidden until the other two are dead. The check runs before each hit, so
    // it sees the gun disabled twice and then enabled.
    EXPECT_EQ(guns[2]->Owner().Get<SpriteRenderer>()->IsEnabled(), gun == guns[2]);
    gun->OnTakeDamage(1);
  }
  // The boss is still alive 1.9 seconds after the last gun fell and the turn is over by 2.1, which
  // puts its end at about two seconds.
  RunSeconds(1.9);
  EXPECT_EQ(AliveIds(), "Boss");
  RunSeconds(0.2);
  EXPECT_FALSE(The<TurnManager>()->IsRunning());
}

}  // namespace
