/*
 * Fires the player's bullets and weapons in nearly empty scenes and checks their power, lifetime,
 * aim, rate of fire and blast, in part against the upgrade tables. Enter loads a scene with the
 * pools plus what the test adds; Fire spawns one player bullet straight from its template, without
 * a gun. Saved upgrades and replaced tables come before Enter, so that the scene starts with them.
 * Some tests use a bullet or blast twice, because pooled objects must start each life afresh.
 */
#include "Engine/Motion/Bullet.h"
#include "Engine/Motion/ShotController.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Corvane/Core/CrvBullet.h"
#include "Game/Foundation/Data/AirCraftHandler.h"
#include "Game/Foundation/Data/UpgradePlayer.h"
#include "Game/Foundation/Tables/AircraftSheets.h"
#include "Game/Foundation/Tables/WeaponSheets.h"
#include "Game/Menu/Hangar/DataUpgradeAdvanced.h"
#include "Game/Player/PlayerAttack.h"
#include "Game/Player/PlayerAttackPreview.h"
#include "Support/GameTest.h"

using namespace Engine;
using namespace Vuzad::Data;

class WeaponsTest : public GameTest {
 protected:
  WeaponsTest() { LoadTables(); }

  void Enter(const std::string& objects = "", const std::string& scene = "") {
    LoadSceneText("children: [{use: battle/Pools}, " + objects + "]", scene);
  }
  static Ref<Object> Fire(const std::string& name, Vec2 at = {0, 0}) {
    return Bullet::Spawn(Template::Load("bullets/player/" + name), at)->Owner();
  }
  static float Power(const std::string& name) { return Fire(name)->Get<Corvane::CrvBullet>()->power; }
};

TEST_F(WeaponsTest, BulletsTakeTheirPowerAndLookFromTheUpgrades) {
  AirCraftHandler::currentAirCraft = 5;
  UpgradePlayer::SaveUpgrade(5, UpgradeKind::BulletDamage, 31);
  UpgradePlayer::SaveUpgrade(5, UpgradeKind::Wingman, 4);
  DataUpgradeAdvanced::SaveLevelDataUpgrade(AdvancedKind::Spread, 7);
  Enter();
  // Rows run in blocks of 36 per plane, so plane 5 at level 31 reads row 5 * 36 + 31 = 211, and
  // its wingman at level 4 reads row 184.
  const auto& gun = UpgradeBulletDamageSheet::Get(5 * 36 + 31);
  EXPECT_EQ(Power("Main"), gun.baseBullet);
  EXPECT_EQ(Power("Wingman"), UpgradeWingManSheet::Get(5 * 36 + 4).bulletNumber);
  EXPECT_FLOAT_EQ(Power("Spread"), SpreadWeaponSheet::Get(7).multiplier * gun.dps);
  EXPECT_EQ(Fire("Main")->Get<SpriteRenderer>()->sprite.Name(), "shots/bullet_Osprey_main_2");
  EXPECT_THAT(PlayerAttack::onScreenBulletList, testing::IsEmpty());

  // In this scene the saved upgrades no longer count and the powers are fixed numbers.
  Enter("", "Choithu");
  EXPECT_EQ(Power("Main"), 100);
  EXPECT_EQ(Power("Wingman"), 100);
  EXPECT_EQ(Power("Spread"), 120);
}

TEST_F(WeaponsTest, TheSunlancesBeamIsOutOnlyWhileItsGunsAre) {
  Enter("{use: aircraft/Aircraft_06, name: Plane}");
  const auto beam = Named("Plane/Laser");
  const auto guns = The<PlayerAttack>();
  EXPECT_FALSE(beam->IsActive());
  guns->SetLockShot(false);
  // The beam is given about a second to follow each change of the lock.
  RunSeconds(1.1);
  EXPECT_TRUE(beam->IsActive());
  guns->SetLockShot(true);
  RunSeconds(1);
  EXPECT_FALSE(beam->IsActive());
}

TEST_F(WeaponsTest, AFlameCancelsOneBulletOrBurnsOutAtItsRange) {
  ReplaceTable("FlameWeapons", "id,range \n 0,2");
  AddFile("templates/Pellet.yaml", "tag: EnemyBullet\nBullet:\nCrvBullet:\nCircleCollider: {layer: EnemyBullet}");
  Enter();
  // One flame starts on two pellets, the other flies free. One pellet left on the list shows that
  // a flame cancels a single bullet and is spent by it. The free one reaches its range of 2
  // between 0.85 and 0.95 seconds.
  const auto spent = Fire("Flame"), free = Fire("Flame", {3, 3});
  for (int i = 0; i < 2; ++i) Bullet::Spawn(Template::Load("Pellet"), {0, 0});
  RunSeconds(0.85);
  EXPECT_EQ(PlayerAttack::onScreenBulletList.size(), 1u);
  EXPECT_FALSE(spent->IsActive());
  EXPECT_TRUE(free->IsActive());
  RunSeconds(0.1);
  EXPECT_FALSE(free->IsActive());
}

// In play the picture's edge takes them sooner; these stay in the middle of it.
TEST_F(WeaponsTest, FocusAndSpreadShotsEndAfterTheirShortLifeEachTimeTheyAreFired) {
  Enter();
  for (const char* name : {"Focus", "Spread"}) {
    const auto early = Fire(name);
    // Released one second into a life of about 1.3, the bullet comes back from the pool as the
    // same object. An end timer left over from the first life would strike about 0.3 seconds into
    // the second, well before the check at 1.25.
    RunSeconds(1);
    early->Get<Bullet>()->Release();
    const auto again = Fire(name);
    ASSERT_EQ(again, early) << name;
    RunSeconds(1.25);
    EXPECT_TRUE(again->IsActive()) << name << ": the first life's end cut the second short";
    RunSeconds(0.1);
    EXPECT_FALSE(again->IsActive()) << name;
  }
}

TEST_F(WeaponsTest, AMissileTurnsToTheNextEnemyWhenItsTargetGoes) {
  Enter("{name: Left, tag: Enemy, position: [-40, 0]}, {name: Right, tag: Enemy, position: [40, 0]}");
  const auto missile = Fire("Missile");
  RunSeconds(0.4);
  EXPECT_LT(missile->Position().x, -1);
  Named("Left")->SetActive(false);
  RunSeconds(0.6);
  // The missile flies against its own Up, so -Up close to +x means that it now faces Right.
  EXPECT_GT(-missile->Up().x, 0.9f);
}

TEST_F(WeaponsTest, EveryGunKeepsToTheRateThatTheTablesAssume) {
  const struct {
    const char* weapon;
    float rate, gainPerRank;
  } kGuns[] = {{"MainGun", 12, 6}, {"Focus", 12, 1.2f}, {"Spread", 30, 3}, {"Flame", 20, 2}, {"Rocket", 3, 0.3f}};
  // Bullets that never end, so that all can be counted.
  for (const std::string kind : {"Main", "Focus", "Spread", "Flame", "Rocket"})
    AddFile("templates/bullets/player/" + kind + ".yaml", "Bullet:");
  constexpr int kSeconds = 10;
  for (const auto& [weapon, rate, gainPerRank] : kGuns) {
    for (int rank = 0; rank < 6; ++rank) {
      Enter(std::string("{use: weapons/") + weapon + ", rank: " + std::to_string(rank) +
            ", ShotController: {startOnEnable: true}}");
      RunSeconds(kSeconds);
      // Rank 2 of MainGun should give (12 + 6 * 2) * 10 = 240 bullets, with a margin of 240 * 0.02
      // + 4 = 8.8. The fixed 4 keeps slow guns from failing over a shot or two at the ends of the
      // run.
      const float expected = (rate + gainPerRank * rank) * kSeconds;
      EXPECT_NEAR(Scenes::FindAll<Bullet>().size(), expected, expected * 0.02f + 4) << weapon << " at rank " << rank;
    }
  }
}

TEST_F(WeaponsTest, ARocketsBlastIsOnlyArmedForAMomentOfEachLife) {
  Enter();
  // The blast's collider is on after 4 frames and off after 12, and the blast itself is gone a
  // second later. The second round shows that it is armed anew.
  for (int life = 0; life < 2; ++life) {
    Fire("Rocket")->Get<Corvane::CrvBullet>()->Explosion();
    const auto reach = Scenes::FindWithTag("Rocket")->Get<Collider>();
    RunFrames(4);
    EXPECT_TRUE(reach->IsActiveAndEnabled());
    RunFrames(8);
    EXPECT_FALSE(reach->IsActiveAndEnabled());
    RunSeconds(1);
    EXPECT_FALSE(reach->Owner().IsActive());
  }
}

TEST_F(WeaponsTest, TheHangarsPreviewCanOnlyShrinkTheBlast) {
  ReplaceTable("RocketWeapons", "id,radius \n 0,1.5");
  Enter("{use: effects/RocketBlast, name: Blast}");
  // Outside the Menu scene the event changes nothing and the blast keeps the table's radius of
  // 1.5. In the menu that radius is the upper limit: 2 is held at 1.5, while 1.2 is used as it is.
  PlayerAttackPreview::OnChange.Raise(1.2f);
  EXPECT_FLOAT_EQ(Named("Blast")->LocalScale().x, 1.5f);

  Enter("{use: effects/RocketBlast, name: Blast}", "Menu");
  PlayerAttackPreview::OnChange.Raise(2);
  EXPECT_FLOAT_EQ(Named("Blast")->LocalScale().x, 1.5f);
  PlayerAttackPreview::OnChange.Raise(1.2f);
  EXPECT_FLOAT_EQ(Named("Blast")->LocalScale().x, 1.2f);
}
