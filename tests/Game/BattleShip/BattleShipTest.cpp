/*
 * Plays one turn of a battleship with turrets, or of a boss plane, and checks that each death has
 * its effects exactly once. The fixture writes small templates, loads a level of one wave around
 * the turn, and then hurts the enemies by bullets or by direct calls. Damage to the last turret
 * passes on to the body, which credits the boss, ends the turn and later sinks. The boss plane
 * tests reuse the same loading and shooting and add the HUD.
 */
#include "Engine/Motion/Bullet.h"
#include "Engine/UI/Image.h"
#include "Game/BattleShip/BattleShip.h"
#include "Game/BattleShip/BossPlane.h"
#include "Game/BattleShip/GunShip.h"
#include "Game/Corvane/Core/Const.h"
#include "Game/Corvane/Core/LevelManager.h"
#include "Game/Corvane/Core/TurnManager.h"
#include "Game/Foundation/Data/DailyQuestHandler.h"
#include "Game/Stages/Flow/UIManager.h"
#include "Support/GameTest.h"

namespace {

using namespace Engine;
using namespace Corvane;

/// Ships and boss planes in a level of the campaign, against bullets fired by hand.
class BattleShipTest : public GameTest {
 protected:
  BattleShipTest() {
    LoadTables();
    // A shell deals 60 and a turret has 50 health, so a single bullet kills a turret. The body has
    // DieDelay 1, which is why tests wait 1.1 seconds to see it gone.
    AddFile("templates/Shell.yaml",
            "tag: PlayerBullet\nBullet:\nCrvBullet: 60\nCircleCollider: {layer: PlayerBullet, radius: 0.1}");
    AddFile("templates/Fire.yaml", "name: Fire");
    AddFile("templates/Turret.yaml",
            "tag: Enemy\nGunShip: {ID: Turret, maxHP: 50, chayTemplate: Fire, LookAtPlayer: false}\n"
            "EnemyHit: {m_BaseEnemy: .}\nCircleCollider: {layer: Enemy, radius: 0.4}");
    AddFile("templates/Hull.yaml",
            "PathFollower:\nBattleShip: {ID: Hull, maxHP: 1, IsBoss: true, DieWhenAllGunDie: true, DieDelay: 1}");
  }

  // The turn becomes the only one of the only wave, so when it ends nothing else is running.
  // Extras go into the scene ahead of the level.
  void Load(const std::string& turn, const std::string& extras = "") {
    LoadSceneText("children: [{name: Gold, DropGoldHandler: {coin: {name: Coin}}}, {use: battle/Pools}, " + extras +
                      "{use: battle/Level, waves: [{use: battle/Wave, turns: [" + turn + "]}]}]",
                  "Level9");
    RunFrames(2);
  }
  // Any number but 1 gives two turrets, placed one unit to either side of the body.
  void LoadShip(int turrets) {
    Load(
        "{position: [0, 3], TurnManagerBattleShip: {battleshipBody: {enemyTemplate: Hull}, listGunTurret: [{"
        "enemyTemplate: Turret, ParamEx: {HpTurn: 50}, startPosition: [" +
        std::string(turrets == 1 ? "[1, 0]" : "[1, 0], [-1, 0]") + "]}]}}");
  }

  // The boss kills are read from the progress of the first daily quest.
  static int BossesCredited() { return Vuzad::Data::DailyQuestHandler::Instance()->dailyQuestImps[0].process; }
  // All bullets are spawned at one spot before the single frame runs, so that their hits fall in
  // the same frame.
  static void Shoot(Vec2 at, int bullets = 1) {
    for (int shot = 0; shot < bullets; ++shot) Bullet::Spawn(Template::Load("Shell"), at);
    RunFrames();
  }
  static int Decals() { return static_cast<int>(Scenes::FindAll<BattleShip>().at(0)->listChay.size()); }
};

TEST_F(BattleShipTest, ADeadTurretBurnsOnceAndTheBossIsCreditedOnce) {
  LoadShip(2);
  const auto turrets = Scenes::FindAll<GunShip>();
  ASSERT_EQ(turrets.size(), 2u);
  // The first hit uses up all 50 health. The second hit and the direct kill reach a turret that is
  // already dead and must add no decal.
  turrets[0]->OnTakeDamage(50);
  turrets[0]->OnTakeDamage(50);
  turrets[0]->Die(EnemyKilledBy::Player);
  EXPECT_EQ(Decals(), 1);
  EXPECT_EQ(BossesCredited(), 0);
  EXPECT_TRUE(The<TurnManager>()->IsRunning());

  turrets[1]->OnTakeDamage(50);
  turrets[1]->OnTakeDamage(50);
  EXPECT_EQ(Decals(), 2);
  // The credit and the end of the turn come with the last turret's death, without waiting for the
  // body to sink.
  EXPECT_EQ(BossesCredited(), 1);
  EXPECT_FALSE(The<TurnManager>()->IsRunning());
}

TEST_F(BattleShipTest, TwoBulletsThatKillTheLastTurretInOneFrameCreditOneBoss) {
  LoadShip(1);
  const auto turret = Scenes::FindAll<GunShip>().at(0);
  Shoot(turret->Owner().Position(), 2);
  EXPECT_FALSE(turret->IsSpawned());
  EXPECT_EQ(Decals(), 1);
  EXPECT_EQ(BossesCredited(), 1);
  RunSeconds(1.1);
  // Once the delay is over the body may be either gone from the scene or still there but
  // despawned, and both are accepted.
  EXPECT_TRUE(Scenes::FindAll<BattleShip>().empty() || !Scenes::FindAll<BattleShip>()[0]->IsSpawned());
}

TEST_F(BattleShipTest, ABodyIsNoLiveEnemyAndLeavesItsDecalsWhenItSinks) {
  LoadShip(1);
  // Only the turret is listed, so the body cannot hold up whatever waits for live enemies.
  EXPECT_EQ(LevelManager::aliveEnemy.size(), 1u);
  EXPECT_EQ(LevelManager::aliveEnemy[0]->ID, "Turret");
  const auto body = Scenes::FindAll<BattleShip>().at(0);
  Scenes::FindAll<GunShip>().at(0)->DieGunShip();
  // The decal is fetched while the body still lives, so that the pool can be asked about it after
  // the body has let it go.
  const auto decal = body->listChay.at(0);
  EXPECT_TRUE(Const::ExplosionPool()->IsSpawned(decal));
  RunSeconds(1.1);
  EXPECT_FALSE(body->IsSpawned());
  EXPECT_FALSE(Const::ExplosionPool()->IsSpawned(decal));
}

TEST_F(BattleShipTest, ADrifterSinksTwoSecondsAfterItsLastTurretAndIsNeverKilled) {
  // This replaces the fixture's hull before the level loads it: no IsBoss and no DieDelay.
  AddFile("templates/Hull.yaml", "PathFollower:\nBattleShip: {ID: Hull, maxHP: 1, DieWhenAllGunDie: true}");
  LoadShip(1);
  const auto body = Scenes::FindAll<BattleShip>().at(0);
  const Vec2 start = body->Owner().Position();
  Scenes::FindAll<GunShip>().at(0)->DieGunShip();
  RunSeconds(2);
  EXPECT_NEAR(body->Owner().Position().y, start.y, 0.05f);
  RunSeconds(1);
  // The body stays put for two seconds and then drops at two units a second, so after three
  // seconds it is two units lower and still spawned.
  EXPECT_NEAR(body->Owner().Position().y, start.y - 2, 0.1f);
  EXPECT_TRUE(body->IsSpawned());
  EXPECT_EQ(BossesCredited(), 0);
}

/// A boss plane under the battle's HUD, however it is brought down.
class BossPlaneTest : public BattleShipTest {
 protected:
  BossPlaneTest() {
    AddFile("templates/Boss.yaml",
            "tag: Enemy\nPathFollower:\nBossPlane: {ID: Boss, maxHP: 100}\nEnemyHit: {m_BaseEnemy: .}\n"
            "CircleCollider: {layer: Enemy, radius: 1}");
    // The HUD is passed as an extra, since these tests read its health bar.
    Load("{position: [0, 2], MiniDesignEx1: {listMiniTurn: [{enemyTemplate: Boss, ParamEx1: {hpTurn: 100}}]}}",
         "{use: battle/ui/UI}, {use: ui/SceneLoader}, ");
    // The bar is expected to be up by the time these seconds have passed.
    RunSeconds(4.1);
  }

  static Ref<BossPlane> Boss() { return Scenes::FindAll<BossPlane>().at(0); }
  static bool BarShown() { return UIManager::Instance()->BarBoss->Owner().IsActiveInHierarchy(); }
};

TEST_F(BossPlaneTest, TheBarFollowsEveryKindOfHit) {
  ASSERT_TRUE(BarShown());
  Shoot(Boss()->Owner().Position());
  // A shell takes 60 of the 100 health, leaving 0.4 of the bar, and the 10 below leaves 0.3. Both
  // routes of damage must refresh it.
  EXPECT_FLOAT_EQ(UIManager::Instance()->HpBarBoss->fillAmount, 0.4f);
  Boss()->OnTakeDamage(10);  // a rocket's blast, or the plane ramming it
  EXPECT_FLOAT_EQ(UIManager::Instance()->HpBarBoss->fillAmount, 0.3f);
}

TEST_F(BossPlaneTest, AKillByABlastOrARamHidesTheBarAndCreditsOnce) {
  const auto boss = Boss();
  boss->OnTakeDamage(500);
  boss->OnTakeDamage(500);
  // The plane is dead by now, so the two bullets at its last position must not credit it again.
  Shoot(boss->Owner().Position(), 2);
  EXPECT_FALSE(BarShown());
  EXPECT_FALSE(boss->IsSpawned());
  EXPECT_EQ(BossesCredited(), 1);
  EXPECT_FALSE(The<TurnManager>()->IsRunning());
}

}  // namespace
