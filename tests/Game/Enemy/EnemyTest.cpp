#include "Engine/Motion/Bullet.h"
#include "Engine/UI/Image.h"
#include "Game/Corvane/Core/LevelManager.h"
#include "Game/Enemy/Flyers/DragonFly.h"
#include "Game/Enemy/HitBoxes/EnemyHitWithBar.h"
#include "Game/Menu/ShowPopUpChoose.h"
#include "Support/GameTest.h"

using namespace Corvane;
using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// The game's own enemies and turns, in a level whose HP multiplier is 1.5, against a plane that stands and takes it.
class EnemyTest : public GameTest {
 protected:
  static constexpr Vec2 kPlayer{2, -5};

  EnemyTest() {
    ReplaceTable("EnemyUpgrades", "zoneIndex,normalhpPower \n 0,1.5");
    ShowPopUpChoose::openLevel = 1;
    AddFile("templates/Shell.yaml",
            "tag: PlayerBullet\nBullet:\nCrvBullet: 30.9\nCircleCollider: {layer: PlayerBullet, radius: 0.1}");
  }

  void Send(const std::string& turn) {
    LoadSceneText(R"(
children:
  - {name: Gold, DropGoldHandler: {coin: {name: Coin, tag: Coin}}}
  - {name: Plane, tag: Player, position: [2, -5]}
  - {use: battle/Pools}
  - {use: battle/DeadZone}
  - {use: battle/Level, waves: [{use: battle/Wave, turns: [)" +
                  turn + "]}]}");
    RunFrames();
  }

  static Ref<BaseEnemy> Foe(int index = 0) { return LevelManager::aliveEnemy.at(index); }
  static void Shoot(Ref<BaseEnemy> enemy) {
    Bullet::Spawn(Template::Load("Shell"), enemy->Owner().Position());
    RunFrames();
  }
  /// How near the first enemy comes to the plane in that time.
  static float ClosestApproach(int seconds) {
    float closest = 100;
    for (int frame = 0; frame < seconds * Time::kFramesPerSecond && !LevelManager::aliveEnemy.empty(); ++frame) {
      closest = std::min(closest, glm::distance(Foe()->Owner().Position(), kPlayer));
      RunFrames();
    }
    return closest;
  }
};

TEST_F(EnemyTest, TheBarShowsTheHPBeforeTheHitForTwoSeconds) {
  Send("{use: turns/Stream, enemy: Bomber, path: Drop, speed: 1}");
  const auto box = Foe()->Owner().Get<EnemyHitWithBar>();
  Shoot(Foe());
  RunSeconds(1.5);
  Shoot(Foe());
  EXPECT_EQ(Foe()->currentHP, 240);
  EXPECT_FLOAT_EQ(box->barHp->fillAmount, 0.9f);
  RunSeconds(1.9);
  EXPECT_TRUE(box->bar->IsActive());
  RunSeconds(0.2);
  EXPECT_FALSE(box->bar->IsActive());
}

TEST_F(EnemyTest, APhantomDivesTwoSecondsAfterTheFirstHitAndComesBack) {
  Send("{use: turns/Stream, enemy: Phantom, path: Drop, speed: 1}");
  Shoot(Foe());
  RunSeconds(1);
  Shoot(Foe());
  RunSeconds(1.4);
  EXPECT_FALSE(Foe()->Owner().Get<EnemyHitWithBar>()->bar->IsActive());
  Shoot(Foe());
  EXPECT_EQ(Foe()->currentHP, 240);
  RunSeconds(2);
  Shoot(Foe());
  EXPECT_EQ(Foe()->currentHP, 210);
}

TEST_F(EnemyTest, OnlyAKillPaysAndAReusedEnemyIsNotScaledTwice) {
  Send("{use: turns/Stream, enemy: Scout, path: Drop, count: 2, interval: 1, speed: 10}");
  const auto first = Foe();
  Shoot(first);
  Shoot(first);
  const size_t coins = Scenes::FindAllWithTag("Coin").size();
  EXPECT_THAT(coins, testing::AnyOf(1, 2));
  RunSeconds(1);
  EXPECT_EQ(Foe(), first);
  EXPECT_EQ(Foe()->currentHP, 60);
  RunSeconds(3);
  EXPECT_THAT(LevelManager::aliveEnemy, IsEmpty());
  EXPECT_EQ(Scenes::FindAllWithTag("Coin").size(), coins);
  EXPECT_EQ(LevelManager::Score(), 50);
}

TEST_F(EnemyTest, GroupsComeInOrderWithTheirOwnHPOutsideTheCampaign) {
  ShowPopUpChoose::openLevel = 0;
  Send(R"({MiniDesignEx1: {path: paths/Drop, timeToNextEnemy: 0.1, listMiniTurn: [
            {enemyTemplate: enemies/Scout, number: 2}, {enemyTemplate: enemies/Bomber, ParamEx1: {hpTurn: 9}},
            {enemyTemplate: enemies/Scout, number: 1, ParamEx1: {hpTurn: 7}}]}})");
  RunSeconds(1);
  std::vector<int> hps;
  hps.reserve(LevelManager::aliveEnemy.size());
  for (const auto& enemy : LevelManager::aliveEnemy) hps.push_back(enemy->currentHP);
  EXPECT_THAT(hps, ElementsAre(4, 4, 9, 7));
}

TEST_F(EnemyTest, AWedgeKeepsItsShape) {
  Send("{use: turns/Wedge, enemy: Scout, count: 3, gap: 2, rake: 1}");
  RunSeconds(1);
  const Vec2 leader = Foe(1)->Owner().Position();
  EXPECT_LT(glm::distance(Foe(0)->Owner().Position(), leader + Vec2(-2, 1)), 0.1f);
  EXPECT_LT(glm::distance(Foe(2)->Owner().Position(), leader + Vec2(2, 1)), 0.1f);
}

TEST_F(EnemyTest, ABombDropsWhereItsMarkerHasFollowedThePlayer) {
  Send("{use: turns/Bombs}");
  RunSeconds(4.9);
  EXPECT_THAT(LevelManager::aliveEnemy, IsEmpty());
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(Foe()->Owner().Position().x, kPlayer.x);
  EXPECT_FALSE(Named("BombMarker")->IsActive());
}

TEST_F(EnemyTest, EveryHunterFindsThePlayer) {
  for (const std::string hunter : {"Missile", "Rammer", "Diver", "Drone"}) {
    Send("{use: turns/Stream, path: Drop, position: [-2, 0], enemy: " + hunter + "}");
    EXPECT_LT(ClosestApproach(10), 0.7f) << hunter;
  }
}

TEST_F(EnemyTest, HomingDoesNotCarryOverIntoTheNextLife) {
  Send("{use: turns/Stream, enemy: Rammer, path: Drop, count: 2, interval: 2}");
  RunSeconds(1.9);
  Foe()->Die(EnemyKilledBy::Player);
  RunSeconds(0.6);
  EXPECT_EQ(Foe()->Owner().Position().x, 0);
  EXPECT_NEAR(Foe()->Owner().Angle(), 0, 0.01f);
}

TEST_F(EnemyTest, AJetPullsUpAndCountsAsKilledAfterSevenSeconds) {
  Send("{use: turns/Stream, enemy: Jet, path: Drop}");
  RunSeconds(3.5);
  EXPECT_NEAR(Foe()->Owner().Right().y, 1, 0.01f);
  RunSeconds(3.6);
  EXPECT_EQ(LevelManager::enemyKilled["EnemyJetPlane"], 1);
}

TEST_F(EnemyTest, AHelicopterAimsFromItsPath) {
  Send("{use: turns/Stream, enemy: Helicopter, path: Peek, hold: 5}");
  RunSeconds(4);
  const Vec2 station{0, 4.5f};
  EXPECT_LT(glm::distance(Foe()->Owner().Position(), station), 0.01f);
  EXPECT_GT(glm::dot(Foe()->Owner().Right(), Normalized(kPlayer - station)), 0.99f);
  EXPECT_THAT(Scenes::FindAllWithTag("EnemyBullet"), testing::Not(IsEmpty()));
}

TEST_F(EnemyTest, AMiniBossLeavesItsWreckAndNoScore) {
  AddFile("templates/Wreck.yaml", "tag: Wreck");
  Send("{use: turns/Stream, enemy: Scout, path: Drop}");
  const Vec2 place = Foe()->Owner().Position();
  Foe().As<DragonFly>()->SetMiniBossDie(Template::Load("Wreck"));
  EXPECT_THAT(LevelManager::aliveEnemy, IsEmpty());
  EXPECT_EQ(LevelManager::Score(), 0);
  EXPECT_LT(glm::distance(Scenes::FindWithTag("Wreck")->Position(), place + Vec2(0.64f, 0)), 0.001f);
}

// An enemy that stops short of the dead zone would keep its level from ever ending.
TEST_F(EnemyTest, EveryPathEndsInTheDeadZone) {
  for (const std::string path :
       {"Arc",    "Cross", "Curl", "Drop",  "Eight", "Flank",  "Hook",  "Hover", "Loop",  "Orbit",
        "Patrol", "Peek",  "Rise", "Slant", "Snake", "Strafe", "Sweep", "Swoop", "Weave", "Zigzag"}) {
    Send("{use: turns/Formation, enemy: Scout, at: [[-3, 0], [3, 4], [-3, 4]], speed: 20, path: " + path + "}");
    RunSeconds(0.2);
    EXPECT_EQ(LevelManager::aliveEnemy.size(), 3) << path;
    RunSeconds(4);
    EXPECT_THAT(LevelManager::aliveEnemy, IsEmpty()) << path;
  }
}
