/*
 * Covers the strength of enemy fire and the behaviour of guns. The first tests set the static
 * state that describes a play and read the multipliers from Helper; the next spawn a real bullet
 * in a scene of a given name and watch its power change with the wave events. The rest let beams
 * and turrets run and sample them.
 */
#include "Engine/Motion/Bullet.h"
#include "Game/Endless/AssaultWaveView.h"
#include "Game/Endless/EndEndLess.h"
#include "Game/Enemy/Guns/EnemyBullet.h"
#include "Game/Enemy/Guns/PlayAnimationGunMiniBoss1.h"
#include "Game/Foundation/Helper.h"
#include "Game/Menu/Hangar/StepBarSelectPlane.h"
#include "Game/Menu/ShowPopUpChoose.h"
#include "Game/Online/PvP/PVPSingleton.h"
#include "Game/Online/PvP/PVPWaveCache.h"
#include "Support/GameTest.h"

using namespace Engine;

class EnemyFireTest : public GameTest {
 protected:
  EnemyFireTest() {
    // Every cell holds a different number, so a wrong row or column shows in the result.
    ReplaceTable("EnemyUpgrades", "zoneIndex,normalhpPower,hardhpPower,crazyhpPower \n 0,2,4,5 \n 1,6,7,8");
    ReplaceTable("AssaultDifficultys", "id,multiplier \n 0,10 \n 1,20");
  }

  Ref<EnemyBullet> BulletIn(const std::string& scene) {
    LoadSceneText("children: []", scene);
    return Bullet::Spawn(Template::Load("bullets/enemy/Pellet"), {0, 0})->Owner().Get<EnemyBullet>();
  }
};

TEST_F(EnemyFireTest, MultipliersFollowZoneDifficultyAndKindOfPlay) {
  // Five levels make a zone: level 5 still reads the first row and level 6 the second, with the
  // mode choosing the column. An HP power of -1 is what level 0 and a trial play give, while
  // bullets keep their zone's value there.
  const struct {
    int level, mode;
    bool demo, trial;
    float hp, bullet;
  } cases[] = {{1, 0, false, false, 2, 2},  {5, 1, false, false, 4, 4}, {6, 2, false, false, 8, 8},
               {0, 0, false, false, -1, 2}, {6, 0, false, true, -1, 6}, {1, 0, true, false, 3, 1},
               {0, 0, true, false, -1, 1}};
  for (const auto& play : cases) {
    ShowPopUpChoose::openLevel = play.level;
    ShowPopUpChoose::modePlay = play.mode;
    Helper::isDemo = play.demo;
    StepBarSelectPlane::isTryPlayGame = play.trial;
    EXPECT_EQ(std::pair(Helper::GetHPPower(), Helper::GetBulletDamagePower()), std::pair(play.hp, play.bullet));
  }
}

TEST_F(EnemyFireTest, CollisionsCostMoreFromLevels15And30) {
  for (const auto& [level, power] : {std::pair{14, 1}, {15, 2}, {29, 2}, {30, 4}}) {
    ShowPopUpChoose::openLevel = level;
    EXPECT_EQ(Helper::GetHitPower(), power);
  }
  // The level is still 30 here, so the trial alone brings the power down from 4 to 1.
  StepBarSelectPlane::isTryPlayGame = true;
  EXPECT_EQ(Helper::GetHitPower(), 1);
}

TEST_F(EnemyFireTest, BulletsFollowAssaultWavesOnlyInTheAssault) {
  Helper::isAssaultMode = true;
  const auto bullet = BulletIn("EndLess");
  // A pellet's own power is 12. The first row's multiplier of 10 makes it 120, and at wave 250 the
  // second row's 20 makes it 240.
  EXPECT_EQ(bullet->power, 120);
  EndEndLess::currentWave = 250;
  AssaultWaveView::OnNewWave.Raise();
  EXPECT_EQ(bullet->power, 240);

  // The assault flag is still set, so the scene's name decides: here the zone's power gives 12 x
  // 2, and in Choithu the pellet keeps its plain 12.
  EXPECT_EQ(BulletIn("Skirmish")->power, 24);
  EXPECT_FALSE(AssaultWaveView::OnNewWave.HasSubscribers());
  EXPECT_EQ(BulletIn("Choithu")->power, 12);
}

TEST_F(EnemyFireTest, ABulletUnsubscribesEvenIfTheMatchEndedFirst) {
  PVPSingleton::InPvP = true;
  const auto bullet = BulletIn("Duel");
  PVPWaveCache::OnNewWavePVP.Raise(9);
  EXPECT_EQ(bullet->power, 72);
  // Cleared while the bullet lives, so unsubscribing must not depend on the flag; a handler left
  // behind would be called for a destroyed bullet.
  PVPSingleton::InPvP = false;
  LoadSceneText("children: []");
  EXPECT_FALSE(PVPWaveCache::OnNewWavePVP.HasSubscribers());
}

TEST_F(EnemyFireTest, EachBeamFollowsItsWarning) {
  LoadSceneText(R"(
children:
  - LaserGunController: {laserWarning1: a, laserType1: A, laserWarning2: b, laserType2: B}
    children: [{each: [a, A, b, B], name: $item, active: false}])");
  RunSeconds(0.5);
  // Sampled in the middle of each second. After 2 s of rest each warning shows for 2 s and its
  // beam joins it for the second half, then outlasts it by 1 s; one second of rest later the round
  // begins again.
  for (const std::string expected : {"", "", "a", "aA", "A", "b", "bB", "B", "", "a"}) {
    std::string shown;
    for (const std::string name : {"a", "A", "b", "B"}) shown += Named(name)->IsActive() ? name : "";
    EXPECT_EQ(shown, expected);
    RunSeconds(1);
  }
}

TEST_F(EnemyFireTest, TurretsAimOrSpinButNotWhileTheGameIsHeld) {
  LoadSceneText(R"(
children:
  - {name: Plane, tag: Player, position: [5, 0]}
  - {name: Aimer, RotateGunPlane: }
  - {name: Spinner, ShotController: {startDelay: 3}, RotateGunPlane: {IsRotate: true, xoayNguoc: true, speedRotate: 1, gun: .}})");
  RunSeconds(3.5);
  EXPECT_NEAR(Named("Aimer")->Angle(), 90, 1);
  // The gun starts after 3 s, so the spinner has turned for half a second, 30 degrees at one
  // degree a frame. The held second must add nothing.
  Time::SetScale(0);
  RunSeconds(1);
  EXPECT_NEAR(DeltaAngle(0, Named("Spinner")->Angle()), -30, 2);
}

TEST_F(EnemyFireTest, AnAnimatedMainGunWithoutShotsIsAContentError) {
  LoadSceneText(
      "children: [{name: Gun, ShotController: {shots: []}, Animator: , "
      "PlayAnimationGunMiniBoss1: {gun: ., anim: ., isEnemyMain: true, enabled: false}}]");
  // The expectation has to be set before the check that reports the error.
  ExpectError("a main gun needs a gun with at least one shot");
  The<PlayAnimationGunMiniBoss1>()->CheckContent();
}
