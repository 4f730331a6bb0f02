/*
 * Flies player planes through small battle scenes and checks steering, firing, damage, pick-ups,
 * skills, death and revival. PlaneTest builds a scene from text with Load, and FlyIn adds a
 * respawn and waits until the plane can be hurt. The tests then feed in pointer input, bullets,
 * items or Sandbag enemies and let simulated time run before they read the plane back through the
 * static Player accessors. State changes of the level collect in announced.
 */
#include "Engine/Input/Input.h"
#include "Engine/Motion/Bullet.h"
#include "Engine/Motion/ShotController.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/LaserLine.h"
#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/BaseEnemy.h"
#include "Game/Corvane/Core/CrvBullet.h"
#include "Game/Corvane/Core/CrvItem.h"
#include "Game/Corvane/Core/LevelManager.h"
#include "Game/Corvane/Core/QuickAccess/Player.h"
#include "Game/Foundation/Data/UpgradePlayer.h"
#include "Game/Foundation/Startup/InitFirebase.h"
#include "Game/Foundation/Tables/AircraftSheets.h"
#include "Game/Foundation/Tables/WeaponSheets.h"
#include "Game/Menu/Hangar/DataUpgradeAdvanced.h"
#include "Game/Menu/ShowPopUpChoose.h"
#include "Game/Player/PlayerAttack.h"
#include "Game/Player/PlayerController.h"
#include "Game/Player/PlayerState.h"
#include "Game/Player/Wingman.h"
#include "Platform/Analytics/Recorder.h"
#include "Support/GameTest.h"

using namespace Corvane;
using namespace Corvane::QuickAccess;
using namespace Engine;
using namespace Vuzad::Data;
using testing::ElementsAre;

/// Notes the damage that it is dealt, and never dies.
class Sandbag : public BaseEnemy {
 public:
  // currentHP is left alone, so a bag stays at the health a test gave it however often it is hit.
  void OnTakeDamage(int damage) override { hits.push_back(damage); }

  std::vector<int> hits;
};

REGISTER_COMPONENT(Sandbag);

class PlaneTest : public GameTest {
 protected:
  PlaneTest() {
    ReplaceTable("UpgradeFuels", "id,Hp \n 0,1000");
    // The fraction matters: a hit of 37.9 is expected to cost 37 health, so 1000 falls to 963.
    AddFile("templates/Shot.yaml", "tag: EnemyBullet\nBullet:\nCrvBullet: 37.9\nCircleCollider: {layer: EnemyBullet}");
    AddFile("templates/Sandbag.yaml", "tag: Enemy\nSandbag: {ID: Sandbag}\nCircleCollider: {layer: Enemy}");
  }

  /// A level whose only wave never ends.
  void Load(const std::string& plane = "{use: aircraft/F38Lighting}", const std::string& scene = "") {
    LoadSceneText(R"(children: [{Camera: }, {use: battle/Pools}, {use: player/AirStrike},
        {use: battle/Level, waves: [{use: battle/Wave, turns: []}]}, )" +
                      plane + "]",
                  scene);
    // The level can be reached only once the scene is loaded. Each Load subscribes again, but
    // announced is not cleared between loads.
    Level()->OnGameStateChange.Subscribe(kForever, [this](GameStateType state) { announced.push_back(state); });
  }

  /// Ends with the plane in the player's hands, and mortal.
  void FlyIn() {
    Load();
    Player::Health()->Respawn();
    // Protection after a respawn still holds at 3.5 seconds and is gone at 4.1.
    RunSeconds(4.1);
  }

  static Ref<LevelManagerCore> Level() { return LevelManagerCore::Instance(); }
  static Vec2 Position() { return Player::transform()->Position(); }
  static int Hp() { return Player::Health()->CurrentHP(); }

  static void ShootPlane() {
    Bullet::Spawn(Template::Load("Shot"), Position());
    RunFrames();
  }

  static Ref<Sandbag> AddSandbag(Vec2 position, int hp) {
    const auto bag = Instantiate(Template::Load("Sandbag"), {.position = position})->Get<Sandbag>();
    bag->currentHP = hp;
    // Listed by hand, because the bag comes straight from a template and not from a wave.
    LevelManager::aliveEnemy.push_back(bag);
    return bag;
  }

  // Skips the colliders and hands the item straight to the plane's state. The name is a parameter
  // because it can decide the effect: a Star item called ItemShieldStar gives a shield and adds no
  // stars.
  static void Collect(ItemType type, int value, const std::string& name = "Item") {
    const auto item = Object::Create(name)->Add<CrvItem>();
    item->itemType = type;
    item->value = value;
    Player::State()->PickUpItem(item);
  }

  // The pointer is never released here, so successive calls act as one drag. The feed takes screen
  // positions, hence the conversion through the main camera.
  static void PointAt(Vec2 point) {
    Input::Feed::MovePointer(Camera::Main()->WorldToScreen(point));
    Input::Feed::PressPointer();
    RunFrames();
  }

  static void ExpectAt(Vec2 place) {
    EXPECT_LT(glm::distance(Position(), place), 1e-3f) << Position().x << ", " << Position().y;
  }

  static std::vector<std::string> FiringGuns() {
    std::vector<std::string> names;
    for (const auto& gun : Player::transform()->GetAllInChildren<ShotController>()) {
      if (gun->IsShooting()) names.push_back(gun->Owner().Name());
    }
    return names;
  }

  std::vector<GameStateType> announced;
};

TEST_F(PlaneTest, FollowsThePointerInTheSameFrameWithEitherControlType) {
  FlyIn();
  const Vec2 start = Position();
  SettingHandler::Instance()->ChangeSensivity(4);
  // The first press just sets the anchor and moves nothing. At sensitivity 4 the plane moves twice
  // as far as the pointer: a drag of (1, 0.5) gives (2, 1). The last drag would give (8, -19) and
  // is stopped at the edge, (4.5, -7.4).
  PointAt({2, 2});
  ExpectAt(start);
  PointAt({3, 2.5});
  ExpectAt(start + Vec2(2, 1));
  PointAt({7, -7});
  ExpectAt({4.5, -7.4});

  SettingHandler::Instance()->ChangeControlType(ControlType::Direct);
  PointAt({-2, -7.5});
  // Direct control holds the plane one unit below the pointer.
  ExpectAt({-2, -8.5});
  Player::Move()->SetLockMove(true);
  PointAt({0, 0});
  ExpectAt({-2, -8.5});
}

TEST_F(PlaneTest, APressOnTheUiIsIgnoredUntilItLeaves) {
  SettingHandler::Instance()->ChangeControlType(ControlType::Direct);
  Load("{use: aircraft/F38Lighting}, {use: ui/Canvas, children: [{use: ui/Button, text: Strike}]}");
  Player::transform()->SetPosition({3, 3});
  // This press begins on the button, so small moves over it do nothing. Once the drag has left the
  // button it steers, and it keeps steering when it comes back to the same spot.
  PointAt({0, 0});
  PointAt({0.1, 0});
  ExpectAt({3, 3});
  PointAt({0, 4});
  ExpectAt({0, 3});
  PointAt({0, 0});
  ExpectAt({0, -1});
}

TEST_F(PlaneTest, OverlappingScriptedMovesGiveTheFirstLockBack) {
  Load();
  const auto move = Player::Move();
  // The X move lasts one second and the Y move two, so at 1.5 seconds the lock is still held for Y
  // in spite of the SetLockMove(false) below. After both, the plane is free again even though the
  // callback asked for a lock.
  move->AutoMoveX(2, 1);
  move->AutoMoveY(3, 2, [&] { move->SetLockMove(true); });
  move->SetLockMove(false);
  RunSeconds(1.5);
  EXPECT_TRUE(move->LockMove());
  RunSeconds(0.6);
  EXPECT_FALSE(move->LockMove());
  ExpectAt({2, 3});
}

TEST_F(PlaneTest, ABulletCostsItsPowerOnlyAfterTheFlyInAndOnceASecond) {
  Load();
  Player::Health()->Respawn();
  // Three stages follow a respawn: at 1 second no gun fires, at 3 the gun fires but a hit costs
  // nothing, at 4.1 hits count. Two shots in a row then cost a single 37, and the next one counts
  // a second later.
  RunSeconds(1);
  EXPECT_THAT(FiringGuns(), ElementsAre());
  RunSeconds(2);
  EXPECT_THAT(FiringGuns(), ElementsAre("Basic0"));
  ShootPlane();
  EXPECT_EQ(Hp(), 1000);
  RunSeconds(1.1);
  ShootPlane();
  ShootPlane();
  EXPECT_EQ(Hp(), 963);
  EXPECT_TRUE(PlayerAttack::onScreenBulletList.empty());
  RunSeconds(1);
  ShootPlane();
  EXPECT_EQ(Hp(), 926);
}

TEST_F(PlaneTest, ACollisionHurtsBothByTheEnemysHealthAndTheLevel) {
  FlyIn();
  const struct {
    int level, enemyHp, toEnemy, toPlane;
  } cases[] = {{10, 105, 105, 20}, {10, 106, 200, 30}, {30, 500, 200, 120}, {15, 1005, 300, 100}, {1, 1006, 500, 100}};
  // Enemy health of 105 and 106 lies on either side of a step in the damage. Two bags touch the
  // plane at once: each is hurt in full, but the plane pays once. The 1.1 seconds let its pause
  // between hits run out before the next case. The five cases together cost 370 of 1000 health, so
  // the plane survives them.
  for (const auto& c : cases) {
    ShowPopUpChoose::openLevel = c.level;
    const int before = Hp();
    const auto first = AddSandbag(Position(), c.enemyHp), second = AddSandbag(Position(), c.enemyHp);
    RunSeconds(1.1);
    EXPECT_EQ(before - Hp(), c.toPlane) << c.enemyHp;
    EXPECT_THAT(first->hits, ElementsAre(c.toEnemy));
    EXPECT_THAT(second->hits, ElementsAre(c.toEnemy));
  }
}

TEST_F(PlaneTest, DiesOnceAndIsImmuneThroughoutItsRevival) {
  FlyIn();
  // With 10 left, the hit of 37 is reported as -10, the health really lost. The second Respawn
  // reports 0, since the plane is already full.
  Player::Health()->SetCurrentHP(10);
  std::vector<int> changes;
  Player::Health()->onCurrentHPChange.Subscribe(kForever, [&](int change) { changes.push_back(change); });
  ShootPlane();
  EXPECT_THAT(announced, ElementsAre(GameStateType::GameOver));
  EXPECT_THAT(FiringGuns(), ElementsAre());
  ExpectAt({0, 10000});

  // A revive by an ad asks twice.
  Player::Health()->Respawn();
  Player::Health()->Respawn();
  // Controls return before protection ends: at 3.5 seconds the plane can be steered but not hurt.
  RunSeconds(3.5);
  EXPECT_FALSE(Player::Health()->playerCanTakeDamage);
  EXPECT_FALSE(Player::Move()->LockMove());
  RunSeconds(0.6);
  EXPECT_TRUE(Player::Health()->playerCanTakeDamage);
  EXPECT_THAT(changes, ElementsAre(-10, 1000, 0));
}

TEST_F(PlaneTest, VictoryLeavesThePlaneImmuneAndDrawsEverythingIn) {
  // The victory comes while the guns are silent, while they fire under protection, and after
  // protection has ended. Five more seconds take each case past the point where a respawn's
  // protection normally ends, so a timer that still made the plane mortal would show.
  for (const double secondsIn : {1.0, 3.0, 4.5}) {
    Load();
    Player::Health()->Respawn();
    RunSeconds(secondsIn);
    ShootPlane();
    Level()->OnGameStateChange.Raise(GameStateType::Victory);
    RunSeconds(5);
    EXPECT_FALSE(Player::Health()->playerCanTakeDamage) << secondsIn;
    EXPECT_EQ(The<PlayerState>()->boxImbibe->Radius(), 15);
  }
}

TEST_F(PlaneTest, GameOverNeedsNoLevelAndNamesTheWaveOnlyIfThereIsOne) {
  // Searches from the newest record back, so a Dead record of an earlier case is not taken for
  // this one.
  const auto reportedWave = [] {
    const auto& records = Platform::Analytics::Recorder::Recent();
    const auto dead = std::ranges::find(records.rbegin(), records.rend(), "Dead", &Platform::Analytics::Record::name);
    return dead == records.rend() ? "none" : dead->ToJson();
  };
  // Level 7 appears as 007 after the wave's name; without a wave the part before the underscore is
  // empty.
  ShowPopUpChoose::openLevel = 7;
  const std::pair<std::string, std::string> cases[] = {
      {"{use: battle/Level, waves: [{use: battle/Wave, name: Scouts, turns: []}]}, ", R"("Wave":"Scouts_007")"},
      {"{use: battle/Level, waves: []}, ", R"("Wave":"_007")"},
      {"", R"("Wave":"_007")"},
  };
  for (const auto& [level, wave] : cases) {
    LoadSceneText("children: [" + level + "{use: aircraft/F38Lighting}]");
    RunFrames();
    InitFirebase::Instance()->InitializeFirebase();
    Player::Health()->SetCurrentHP(0);
    EXPECT_THAT(reportedWave(), testing::HasSubstr(wave)) << level;
    EXPECT_TRUE(Player::Move()->LockMove());
  }
  EXPECT_TRUE(Logged("GameOver and NullReferenceException"));
}

TEST_F(PlaneTest, TheSpreadPickUpFiresTheGunOfItsRankWithTheDamageOfItsLevel) {
  // Saved before the plane is loaded. Level 7 leads to the gun Spread1 and to the row of the
  // multiplier, which is applied to the dps of row 0.
  DataUpgradeAdvanced::SaveLevelDataUpgrade(AdvancedKind::Spread, 7);
  FlyIn();
  Collect(ItemType::Weapon, static_cast<int>(AdvancedKind::Spread));
  RunSeconds(2);
  EXPECT_THAT(FiringGuns(), ElementsAre("Spread1"));
  EXPECT_NEAR(Scenes::Find<CrvBullet>()->power,
              SpreadWeaponSheet::Get(7).multiplier * UpgradeBulletDamageSheet::Get(0).dps, 1e-3);
}

TEST_F(PlaneTest, MissingGunsFallBackOnThoseThatThereAre) {
  const std::string plane =
      "{use: aircraft/F38Lighting, PlayerAttack: {_baseShotControls: [Basic0, Basic1], _flameControls: []}}";
  // Upgrade rows come 36 to a plane, so 35 is the highest level, while this plane lists just two
  // basic guns; the last of them, Basic1, has to serve. It lists no flame guns either, and Flame
  // falls back on the same one.
  UpgradePlayer::SaveUpgrade(0, UpgradeKind::BulletDamage, 35);
  for (const auto& [scene, focus] : {std::pair{"Campaign", "Focus0"}, {"Choithu", "Focus2"}}) {
    Load(plane, scene);
    Player::Attack()->SetBulletLevel(static_cast<int>(AdvancedKind::Focus));
    EXPECT_THAT(FiringGuns(), ElementsAre(focus));
    Player::Attack()->SetBulletLevel(static_cast<int>(AdvancedKind::Flame));
    EXPECT_THAT(FiringGuns(), ElementsAre("Basic1"));
  }
}

TEST_F(PlaneTest, PickUpsHealByAShareAndAddGoldAndGems) {
  Load("{use: aircraft/F38Lighting, PlayerState: {x2_Star: true}}");
  // A repair of 25 gives 25 percent of the full 1000: 600 becomes 850, and the next one stops at
  // 1000, not 1100. x2_Star doubles the stars, 5 to 10, but not the gems.
  Player::Health()->SetCurrentHP(600);
  Collect(ItemType::PowerUp, 25);
  EXPECT_EQ(Hp(), 850);
  Collect(ItemType::PowerUp, 25);
  EXPECT_EQ(Hp(), 1000);
  Collect(ItemType::Star, 5);
  Collect(ItemType::Gem, 3);
  EXPECT_EQ(Player::State()->Star(), 10);
  EXPECT_EQ(Player::State()->Gem(), 3);
}

TEST_F(PlaneTest, ABattleWithoutItsOwnMusicKeepsToTheMenusTrack) {
  Load("{use: audio/Music, MusicBase: {music: [music/Menu]}}, {use: aircraft/F38Lighting}");
  // 2 is the collecting radius in normal flight; a victory widens it to 15.
  EXPECT_EQ(The<PlayerState>()->boxImbibe->Radius(), 2);
}

TEST_F(PlaneTest, TheDemoLendsAWingmanAfterItsIntro) {
  Load();
  EXPECT_FALSE(The<Wingman>());
  Load("{use: aircraft/F38Lighting}", "Demo");
  // At 19.5 seconds the plane is still locked, silent and alone. By 21 its guns fire and the
  // wingman flies half a unit below it.
  RunSeconds(19.5);
  EXPECT_FALSE(The<Wingman>());
  EXPECT_TRUE(Player::Move()->LockMove());
  EXPECT_THAT(FiringGuns(), ElementsAre());
  RunSeconds(1.5);
  EXPECT_THAT(FiringGuns(), ElementsAre("Basic2"));
  EXPECT_NEAR(The<Wingman>()->Owner().Position().y, Position().y - 0.5f, 1e-3);
}

TEST_F(PlaneTest, TheAirStrikeTicksTenTimesAndLeavesTheCameraWhereItWas) {
  Load();
  const auto bag = AddSandbag({3, 5}, 1);
  for (int strike = 1; strike <= 2; ++strike) {
    Player::Attack()->UseSkill(500);
    RunSeconds(2);
    // A second call while the strike runs has to be ignored, so each round adds ten hits and not
    // twenty. The damage is the table's skillDamage; the 500 passed in does not show in the hits.
    // A bullet fired during the strike is cleared as well.
    Player::Attack()->UseSkill(500);
    const auto bullet = Bullet::Spawn(Template::Load("Shot"), {-3, 5});
    RunSeconds(0.5);
    EXPECT_FALSE(bullet->Owner().IsActive());
    RunSeconds(3.1);
    EXPECT_EQ(bag->hits, std::vector<int>(10 * strike, UpgradeBulletDamageSheet::Get(0).skillDamage));
    EXPECT_FALSE(Named("Bombers")->IsActive());
  }
  EXPECT_LT(glm::length(Camera::Main()->Owner().Position()), 1e-4);
  EXPECT_NEAR(Camera::Main()->Owner().Angle(), 0, 1e-4);
}

TEST_F(PlaneTest, ABeamPulsesAndHurtsOnlyWhileTheWeaponIsFree) {
  Load(R"({tag: Player, PlayerAttackLaser: , LaserLine: {hits: Enemy}, LineRendererLaser: .},
          {name: Hit, use: Sandbag, position: [0, 4], Sandbag: {currentHP: 1}, PlayerDameLaze: .})");
  const auto bag = The<Sandbag>();
  RunSeconds(1.1);
  // Hits from the start-up are dropped so that two full seconds are counted: about 60 hits of 5,
  // or 30 a second. After the lock, 0.6 seconds are allowed for the beam to end before counting
  // again.
  bag->hits.clear();
  RunSeconds(2);
  EXPECT_NEAR(std::ranges::count(bag->hits, 5), 60, 4);
  Player::Attack()->SetLockShot(true);
  RunSeconds(0.6);
  bag->hits.clear();
  RunSeconds(2);
  EXPECT_THAT(bag->hits, ElementsAre());
}

TEST_F(PlaneTest, ALaserPlanesSkillStrikesAtOnceAndCallsTheAirStrikeWithTheGivenDamage) {
  Load("{tag: Player, PlayerAttackLaser: }");
  const auto bag = AddSandbag({3, 5}, 1);
  const auto bullet = Bullet::Spawn(Template::Load("Shot"), {-3, 5});
  RunFrames();
  const int skillDamage = UpgradeBulletDamageSheet::Get(0).skillDamage;
  // If the two amounts were equal, the instant strike and the ten ticks of the air strike could
  // not be told apart. With this plane the amount passed in, 700, is what the air strike deals.
  ASSERT_NE(skillDamage, 700);
  Player::Attack()->UseSkill(700);
  EXPECT_THAT(bag->hits, ElementsAre(skillDamage));
  EXPECT_FALSE(bullet->Owner().IsActive());
  RunSeconds(6);
  EXPECT_EQ(std::ranges::count(bag->hits, 700), 10);
}

TEST_F(PlaneTest, TheKitsOwnPlaneCountsLivesBehindAShield) {
  Load(R"({tag: Player, CrvPlayerController: , CrvPlayerAttack: {shotCtrl: Gun},
           CrvPlayerState: {shieldObj: Shield, itemActiveTime: 2},
           children: [{name: Shield, active: false}, {use: weapons/MainGun, name: Gun},
                      {CrvPlayerHealth: {spawnPos: [0, -9]}, BoxCollider: {layer: Player}}]})");
  Collect(ItemType::Star, 4, "ItemShieldStar");
  EXPECT_EQ(Player::State()->Star(), 0);
  ShootPlane();
  EXPECT_EQ(Hp(), 3);
  // The shield took the first shot and lasts 2 seconds, so the wait of 2.1 lets it lapse. Health
  // counts hits here: from 3, three hits leave the battle running and the fourth ends it.
  for (int hit = 1; hit <= 4; ++hit) {
    EXPECT_THAT(announced, ElementsAre());
    RunSeconds(2.1);
    ShootPlane();
  }
  EXPECT_THAT(announced, ElementsAre(GameStateType::GameOver));
  EXPECT_TRUE(Player::Attack()->LockShot());
}
