/*
 * Drives the core of a battle, from waves, turns and enemies to triggers, pools and score, on a
 * small foe and turn made for the tests. Play builds a level from the text of its waves,
 * subscribes to the level's events and runs the first frame. The foe then follows its path while
 * triggers call Mark, which notes its height. As speed and waypoints are fixed, a noted height
 * tells when and where the trigger ran.
 */
#include "Engine/Motion/Bullet.h"
#include "Engine/Motion/PathFollower.h"
#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/BaseEnemy.h"
#include "Game/Corvane/Core/Const.h"
#include "Game/Corvane/Core/Fu.h"
#include "Game/Corvane/Core/LevelManager.h"
#include "Game/Corvane/Core/TurnManager.h"
#include "Game/Corvane/Core/WaveManager.h"
#include "Game/Online/PvP/UIManagerPVP.h"
#include "Game/Player/Bullets/RocketExplosion.h"
#include "Game/Player/PlayerAttack.h"
#include "Support/GameTest.h"
#include "Support/Tables.h"

using namespace Corvane;
using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes its height, rounded, each time that its action runs.
class KitFoe : public BaseEnemy {
 public:
  static void Describe(Schema<KitFoe>& schema) {
    schema.Extends<BaseEnemy>();
    // Publishing the method under a name is what lets a template use it as the action KitFoe.Mark.
    schema.Operation("Mark", &KitFoe::Mark);
  }

  void Mark() { marks.push_back(RoundToInt(Owner().Position().y)); }

  // Shared by all foes, so the marks outlive the enemy that made them and must be cleared for each
  // new level.
  static inline std::vector<int> marks;
};

// A turn that spawns one kind of enemy, totalEnemy times at the set interval, each with the same
// entry and thus the same triggers.
class KitTurn : public TurnManager {
 public:
  static void Describe(Schema<KitTurn>& schema) {
    schema.Extends<TurnManager>();
    schema.Field("entry", &KitTurn::entry);
  }

  MiniTurn entry;

 private:
  void BeginTurn() override {
    const auto spawn = [this] { InitEnemy(SpawnEnemy(entry), entry); };
    Fu::DoActionEveryTime(timeToNextEnemy, totalEnemy, spawn, *this, true);
    TurnManager::BeginTurn();
  }
};

REGISTER_COMPONENT(KitFoe);
REGISTER_COMPONENT(KitTurn);

class BattleKitTest : public GameTest {
 protected:
  BattleKitTest() {
    // The foe moves 4 units a second, so the 3 units between waypoints take 0.75 seconds. Its 10
    // health is less than one shell's 10.9 damage.
    AddFile("templates/Foe.yaml", R"(
tag: Enemy
KitFoe: {ID: Foe, maxHP: 10, score: 25, m_Action: [{displayName: Mark, action: KitFoe.Mark}],
         dieExplosion: {ParticleSystem: {burst: 1}}}
EnemyHit: .
PathFollower: 4
CircleCollider: {layer: Enemy})");
    AddFile("templates/Shell.yaml",
            "tag: PlayerBullet\nBullet:\nCrvBullet: 10.9\nCircleCollider: {layer: PlayerBullet, radius: 0.1}");
    // Waypoint n lies at height -3 n, so that the last, number 6, is in the dead zone.
    AddFile("templates/Dive.yaml", "Path: [{each: 0..6, yield: [0, $(0 - 3 * item)]}]");
    // Parameters left blank by a test pass blank values on, so a test names just the timings it
    // cares about.
    AddFile("templates/Turn.yaml", R"(
params: {count: 1, path: Dive, triggers: , begin: , end: , interval: }
KitTurn: {totalEnemy: $count, path: $path, timeToBegin: $begin, timeToEnd: $end, timeToNextEnemy: $interval,
          entry: {enemyTemplate: Foe, pointAndAction: $triggers}})");
  }

  /// Each entry is the list of one wave's turns. The first wave has started when this returns.
  void Play(const std::vector<std::string>& waves, const std::string& levelOverrides = "") {
    std::string list;
    for (const std::string& turns : waves) list += "{use: battle/Wave, turns: [" + turns + "]},";
    LoadSceneText("children: [{use: battle/Pools}, {use: battle/DeadZone}, {use: battle/Level, waves: [" + list +
                  "], " + levelOverrides + "}]");
    level = The<LevelManager>();
    // Subscribing between the load and the first frame catches the start of the first wave,
    // reported as -1 because no wave has ended yet.
    level->OnStartWave.Subscribe(kForever, [this](int ended) { endedWaves.push_back(ended); });
    level->OnGameStateChange.Subscribe(kForever, [this](GameStateType state) { announced.push_back(state); });
    // The marks are cleared, but endedWaves and announced are not: a test that plays twice finds
    // the events of both levels in them.
    KitFoe::marks.clear();
    RunFrames();
  }

  // The index follows the list of live enemies and not the order of spawning over the whole level,
  // so it shifts as enemies die.
  static Ref<BaseEnemy> Foe(int index = 0) { return LevelManager::aliveEnemy.at(index); }

  Ref<LevelManager> level;
  std::vector<int> endedWaves;
  std::vector<GameStateType> announced;
};

TEST_F(BattleKitTest, WavesRunInOrderToVictoryOnReusedEnemies) {
  Play({"{use: Turn, count: 2}, {use: Turn, begin: 1}", "{use: Turn}", "{use: Turn, count: 2}"});
  // The second turn begins at 1 second and its foe needs up to 4.5 more to reach the last
  // waypoint, so the first wave is still running at 5.
  RunSeconds(5);
  EXPECT_THAT(endedWaves, ElementsAre(-1));
  RunSeconds(10);
  EXPECT_THAT(endedWaves, ElementsAre(-1, 0, 1, 2));
  EXPECT_THAT(announced, ElementsAre(GameStateType::Victory));
  // Victory is announced to the listeners, but the level's own state does not change.
  EXPECT_EQ(level->GameState(), GameStateType::Playing);
  // The waves hold 3, 1 and 2 foes, six in all. No more than three live at once, so three copies
  // of the foe and of the path are enough.
  EXPECT_EQ(LevelManager::enemySpawned["Foe"], 6);
  EXPECT_THAT(LevelManager::enemyKilled, IsEmpty());
  EXPECT_EQ(LevelManager::Score(), 0);
  EXPECT_EQ(Const::EnemyPool()->CopiesMade(), 3);
  EXPECT_EQ(Const::PathPool()->CopiesMade(), 3);
}

TEST_F(BattleKitTest, TwoBulletsThatKillInOneFrameCountOnce) {
  Play({"{use: Turn, count: 2, triggers: [{type: Dead by player, actionName: Mark}]}"});
  const Ref<BaseEnemy> foe = Foe();
  // Either bullet alone would kill, so the second meets a foe that died earlier in the same frame.
  for (int i = 0; i < 2; ++i) Bullet::Spawn(Template::Load("Shell"), foe->Owner().Position());
  RunFrames();
  foe->OnTakeDamage(99);
  EXPECT_EQ(LevelManager::Score(), 25);
  EXPECT_EQ(LevelManager::enemyKilled["Foe"], 1);
  EXPECT_EQ(KitFoe::marks.size(), 1);
  // The turn still owes its second foe, although that one has not been spawned yet.
  EXPECT_EQ(The<KitTurn>()->enemyRemain(), 1);
  EXPECT_EQ(Const::ExplosionPool()->CopiesMade(), 1);
  // The second bullet is not spent on the dead foe and stays on screen.
  EXPECT_EQ(PlayerAttack::onScreenBulletList.size(), 1);

  // Score, kills and bullets are static, so a new level has to reset them.
  Play({});
  EXPECT_EQ(LevelManager::Score(), 0);
  EXPECT_THAT(LevelManager::enemyKilled, IsEmpty());
  EXPECT_THAT(PlayerAttack::onScreenBulletList, IsEmpty());
}

TEST_F(BattleKitTest, ABlastHurtsOnceByTheRocketsPowerAndABulletEndsOutsideThePicture) {
  LoadTables();
  Play({"{use: Turn}"});
  // Far more health than a blast can take, so the foe survives to have its loss measured.
  Foe()->currentHP = 100000;
  AddFile("templates/Boom.yaml", "tag: Rocket\nRocketExplosion:\nCircleCollider: {layer: PlayerBullet}");
  const auto blast = Fu::SpawnExplosion(Template::Load("Boom"), {0, 0})->Get<RocketExplosion>();
  // The limit for bullets lies between these two heights: 8.15 is kept and 8.25 is ended.
  const auto inside = Bullet::Spawn(Template::Load("Shell"), {0, 8.15f});
  const auto outside = Bullet::Spawn(Template::Load("Shell"), {0, 8.25f});
  RunFrames(8);
  EXPECT_GE(blast->Power(), 1);
  // The blast touches the foe for several frames but takes its power, cut to a whole number, just
  // once.
  EXPECT_EQ(Foe()->currentHP, 100000 - static_cast<int>(blast->Power()));
  EXPECT_TRUE(inside->Owner().IsActive());
  EXPECT_FALSE(outside->Owner().IsActive());
}

TEST_F(BattleKitTest, ATimeOutMovesTheLevelOnButVictoryWaitsForTheSurvivors) {
  Play({"{use: Turn, count: 5, end: 0.75, triggers: [{type: Time Out, actionName: Mark}]}"});
  RunSeconds(3);
  // The time-out comes at 0.75 seconds. The first foe has then gone 3 units and the second, which
  // left half a second later, 1 unit. The marks show the later foe being handled first.
  EXPECT_THAT(KitFoe::marks, ElementsAre(-1, -3));
  EXPECT_THAT(endedWaves, ElementsAre(-1, 0));
  // The wave has ended while both foes fly on, and the level is won once they too are gone.
  EXPECT_EQ(LevelManager::aliveEnemy.size(), 2);
  EXPECT_THAT(announced, IsEmpty());
  RunSeconds(2);
  EXPECT_THAT(announced, ElementsAre(GameStateType::Victory));
}

TEST_F(BattleKitTest, AReusedEnemyOwesNothingToItsLastTurn) {
  Play({R"({use: Turn, count: 2, interval: 5, end: 2, triggers: [
             {type: Dead by player, actionName: Mark}, {type: Point = X, x: 1, actionName: Mark},
             {type: After X Millisecond, x: 1000, actionName: Mark}]},
           {use: Turn, begin: 0.5})"});
  const Ref<BaseEnemy> foe = Foe();
  // Dying in the dead zone returns the foe to the pool without running its "Dead by player"
  // trigger. The second turn takes the same copy at 0.5 seconds, as the first turn's next spawn is
  // 5 seconds away.
  foe->Die(EnemyKilledBy::DeadZone);
  RunSeconds(3);
  ASSERT_EQ(Foe(), foe);
  // By now the first turn's time-out, its one-second timer and its waypoint trigger would all have
  // run. None may touch the foe in its new life, and nor may the kill below.
  EXPECT_FALSE(foe->isRemoved);
  foe->OnTakeDamage(10);
  EXPECT_THAT(KitFoe::marks, IsEmpty());
}

TEST_F(BattleKitTest, TriggersRunWhereTheySay) {
  // A point beyond the path counts as the last one, so 9 gives -9. Milliseconds are cut to whole
  // seconds: 1999 acts as 1 second, hence -4, and 999 as none. With both point and delay, 0.5
  // seconds after point 1 is -3 - 2 = -5. A trigger with no type behaves in that same way.
  const std::pair<std::string, std::vector<int>> cases[] = {
      {"type: Started", {0}},
      {"type: Point = X, x: 2", {-6}},
      {"type: Point = X, x: 9", {-9}},
      {"type: 'Point mod X = 0, Point != 0', x: 1", {-3, -6, -9}},
      {"type: After X Millisecond, x: 1999", {-4}},
      {"type: After X Millisecond, x: 999", {0}},
      {"type: Point = X and After Y seconds, x: 1, y: 0.5", {-5}},
      {"x: 1, y: 0.25", {-4}},
  };
  AddFile("templates/Short.yaml", "Path: [[0, 0], [0, -3], [0, -6], [0, -9]]");
  for (const auto& [trigger, marks] : cases) {
    // The leading trigger names an action that the foe lacks, and must not keep the next one from
    // being bound.
    Play({"{use: Turn, path: Short, triggers: [{actionName: Nothing}, {actionName: Mark, " + trigger + "}]}"});
    RunSeconds(3);
    EXPECT_EQ(KitFoe::marks, marks) << trigger;
  }
}

TEST_F(BattleKitTest, TriggersCanCountFromTheEnemysIndex) {
  Play({R"({use: Turn, count: 2, interval: 5, triggers: [{type: Point = Index + X, x: 1, actionName: Mark}]},
           {use: Turn, count: 3, begin: 10, interval: 5,
            triggers: [{type: Point = LastPoint - Index + X, actionName: Mark}]})"});
  RunSeconds(25);
  // Foes 0 and 1 mark at points 1 and 2. In the second turn foe 0 would mark at point 6, but it
  // meets the dead zone first, so just foes 1 and 2 mark, at points 5 and 4.
  EXPECT_THAT(KitFoe::marks, ElementsAre(-3, -6, -15, -12));
}

TEST_F(BattleKitTest, ATriggerThatCannotRunIsSkippedAndTheRestAreBound) {
  ExpectError("X or Y is invalid");
  Play({R"({use: Turn, triggers: [{type: Point = Index + X, x: 7, actionName: Mark}, {x: -1, actionName: Mark},
             {type: 'Point mod X = 0, Point != 0', actionName: Mark}, {type: Point = X, x: 1, actionName: Mark}]},
           {use: Turn, KitTurn: {path: }, triggers: [{type: Point = X, actionName: Mark},
             {type: Started, actionName: Mark}]})"});
  RunSeconds(4);
  // Each turn keeps its one valid trigger. Started needs no path and runs at once, ahead of the
  // first waypoint at 0.75 seconds.
  EXPECT_THAT(KitFoe::marks, ElementsAre(0, -3));
  EXPECT_TRUE(Logged("no waypoint 7") && Logged("multiples of 0") && Logged("there is no path"));
}

TEST_F(BattleKitTest, EnemiesSpawnedWithoutAnIntervalLeaveTogether) {
  Play({"{use: Turn, count: 4, interval: 0}"});
  RunFrames(5);
  // The first foe waits at the start while the others are spawned. If it left at once, it would be
  // ahead of them below.
  EXPECT_NEAR(Foe(0)->Owner().Position().y, 0, 0.01f);
  RunFrames(31);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(Foe(i)->Owner().Position().y, -2, 0.01f);
}

TEST_F(BattleKitTest, ADelayWaveHoldsTheLevelAndAnAsyncWaveStartsATurnAFrame) {
  // An empty string makes a wave without turns, which goes on until NextWave is called.
  Play({"", "{use: Turn}, {use: Turn}"});
  RunSeconds(1);
  EXPECT_TRUE(level->GetCurrentWave()->IsDelayWave());
  // Set before the wave starts: the first turn then spawns at once and the second a frame later.
  level->GetWave(1)->StartTurnAsync = true;
  level->NextWave();
  EXPECT_EQ(LevelManager::aliveEnemy.size(), 1);
  RunFrames();
  EXPECT_EQ(LevelManager::aliveEnemy.size(), 2);
}

TEST_F(BattleKitTest, APvPLevelWaitsForTheMatch) {
  Play({"{use: Turn}"}, "without: [Corvane.LevelManager], PvPLevelManager: {}");
  RunSeconds(1);
  UIManagerPVP::SpawnEnemy.Raise();
  // Raising the event does not start the wave on the spot; that happens in the next frame.
  EXPECT_THAT(endedWaves, IsEmpty());
  RunFrames();
  EXPECT_EQ(LevelManager::aliveEnemy.size(), 1);
}
