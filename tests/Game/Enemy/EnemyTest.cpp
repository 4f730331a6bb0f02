/*
 * Sends the game's real enemies, turns and bosses into a level and plays against them with simple
 * shells. A turn is written as text and put into a one-wave level; its enemies are then reached
 * through LevelManager's list of live ones, which also tells when a turn has left or died. HP,
 * score, coins and kill counts are static or scene-wide, so tests compare them before and after a
 * step. The later tests measure drawings and hit boxes of the bosses, whose bodies are found by
 * component and not through that list.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Motion/Bullet.h"
#include "Engine/Motion/ShotController.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Image.h"
#include "Game/BattleShip/BossPlane.h"
#include "Game/Corvane/Core/LevelManager.h"
#include "Game/Effects/Resets.h"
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
    // The damage of 30.9 is cut to 30, which is why HP falls in steps of 30 throughout.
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
    // The first frame starts the wave, so that a turn which sends at once already has its first
    // enemy alive.
    RunFrames();
  }

  // Live enemies are listed in order of appearance. The reference must be taken anew after a
  // death, because the indices shift.
  static Ref<BaseEnemy> Foe(int index = 0) { return LevelManager::aliveEnemy.at(index); }
  static void Shoot(Ref<BaseEnemy> enemy) {
    // The shell appears on top of its target, so the next frame registers the hit whatever the
    // enemy's course.
    Bullet::Spawn(Template::Load("Shell"), enemy->Owner().Position());
    RunFrames();
  }
  /// How near the first enemy comes to the plane in that time.
  static float ClosestApproach(int seconds) {
    float closest = 100;
    // A hunter that rams the plane dies, and then there is no first enemy left to read; its
    // closest distance so far is the result.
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
  // The bomber has 300 HP and the bar lags one hit behind: 270 / 300 = 0.9, while the HP is
  // already 240.
  EXPECT_FLOAT_EQ(box->barHp->fillAmount, 0.9f);
  // Counted from the second hit. Had the first started the only countdown, the bar would be gone
  // by now, 3.4 s after it.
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
  // 2.4 s after the first hit but 1.4 s after the second, so the dive shows that the later hit did
  // not put it off.
  RunSeconds(1.4);
  EXPECT_FALSE(Foe()->Owner().Get<EnemyHitWithBar>()->bar->IsActive());
  Shoot(Foe());
  // Two hits of 30 have counted; the third met a phantom under water and took nothing.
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
  // The pool hands out the same object again. Its HP must be 60 once more: a second scaling by 1.5
  // would make it 90.
  EXPECT_EQ(Foe(), first);
  EXPECT_EQ(Foe()->currentHP, 60);
  // At speed 10 the second scout leaves through the dead zone, which must bring neither coins nor
  // score.
  RunSeconds(3);
  EXPECT_THAT(LevelManager::aliveEnemy, IsEmpty());
  EXPECT_EQ(Scenes::FindAllWithTag("Coin").size(), coins);
  EXPECT_EQ(LevelManager::Score(), 50);
}

TEST_F(EnemyTest, GroupsComeInOrderWithTheirOwnHPOutsideTheCampaign) {
  // Level 0 is no campaign level, so the HP multiplier does not apply.
  ShowPopUpChoose::openLevel = 0;
  Send(R"({MiniDesignEx1: {path: paths/Drop, timeToNextEnemy: 0.1, listMiniTurn: [
            {enemyTemplate: enemies/Scout, number: 2}, {enemyTemplate: enemies/Bomber, ParamEx1: {hpTurn: 9}},
            {enemyTemplate: enemies/Scout, number: 1, ParamEx1: {hpTurn: 7}}]}})");
  RunSeconds(1);
  std::vector<int> hps;
  hps.reserve(LevelManager::aliveEnemy.size());
  for (const auto& enemy : LevelManager::aliveEnemy) hps.push_back(enemy->currentHP);
  // Scouts have 4 HP of their own, and a group's hpTurn takes the place of its enemy's value. The
  // bomber's group names no number and sends one.
  EXPECT_THAT(hps, ElementsAre(4, 4, 9, 7));
}

TEST_F(EnemyTest, AWedgeKeepsItsShape) {
  Send("{use: turns/Wedge, enemy: Scout, count: 3, gap: 2, rake: 1}");
  RunSeconds(1);
  // The leader is the middle enemy of the list. The others fly 2 units to its sides and 1 unit
  // further up, which is behind it on a way down.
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
    // Starting 4 units to the side of the plane, an enemy that merely dropped would never come
    // this near.
    EXPECT_LT(ClosestApproach(10), 0.7f) << hunter;
  }
}

TEST_F(EnemyTest, HomingDoesNotCarryOverIntoTheNextLife) {
  Send("{use: turns/Stream, enemy: Rammer, path: Drop, count: 2, interval: 2}");
  RunSeconds(1.9);
  Foe()->Die(EnemyKilledBy::Player);
  // The second rammer comes at 2 s from the pool, as the object that was homing when it died. Half
  // a second later it must still fall straight down the middle.
  RunSeconds(0.6);
  EXPECT_EQ(Foe()->Owner().Position().x, 0);
  EXPECT_NEAR(Foe()->Owner().Angle(), 0, 0.01f);
}

TEST_F(EnemyTest, AJetPullsUpAndCountsAsKilledAfterSevenSeconds) {
  Send("{use: turns/Stream, enemy: Jet, path: Drop}");
  RunSeconds(3.5);
  // The jet's nose is its right-hand axis, so a y of 1 means that it flies straight up.
  EXPECT_NEAR(Foe()->Owner().Right().y, 1, 0.01f);
  RunSeconds(3.6);
  // Nothing has shot at it: the kill is counted by time alone.
  EXPECT_EQ(LevelManager::enemyKilled["EnemyJetPlane"], 1);
}

TEST_F(EnemyTest, AHelicopterAimsFromItsPath) {
  Send("{use: turns/Stream, enemy: Helicopter, path: Peek, hold: 5}");
  RunSeconds(4);
  const Vec2 station{0, 4.5f};
  EXPECT_LT(glm::distance(Foe()->Owner().Position(), station), 0.01f);
  EXPECT_GT(glm::dot(Foe()->Owner().Right(), Normalized(kPlayer - station)), 0.99f);
  // Bullets in the scene show that it fires as well as aims.
  EXPECT_THAT(Scenes::FindAllWithTag("EnemyBullet"), testing::Not(IsEmpty()));
}

TEST_F(EnemyTest, AMiniBossLeavesItsWreckAndNoScore) {
  AddFile("templates/Wreck.yaml", "tag: Wreck");
  Send("{use: turns/Stream, enemy: Scout, path: Drop}");
  const Vec2 place = Foe()->Owner().Position();
  // This way of dying leaves the list of live enemies without the score of 50 that a shot scout
  // brings.
  Foe().As<DragonFly>()->SetMiniBossDie(Template::Load("Wreck"));
  EXPECT_THAT(LevelManager::aliveEnemy, IsEmpty());
  EXPECT_EQ(LevelManager::Score(), 0);
  EXPECT_LT(glm::distance(Scenes::FindWithTag("Wreck")->Position(), place + Vec2(0.64f, 0)), 0.001f);
}

TEST_F(EnemyTest, AWarlordsGunGlowsUpAsEachVolleyComesAndNotBeforeItOpensFire) {
  Send("{use: turns/Stream, enemy: Warlord, gun: Aimed, path: Peek, hold: 8, speed: 2.2}");
  const auto gun = Foe()->Owner().Find("Body/Gun");
  const auto animator = gun->Get<Animator>();
  std::vector<double> windUps, volleys;
  gun->Get<ShotController>()->fired.Subscribe(kForever, [&] { volleys.push_back(Time::Now()); });
  const double end = Time::Now() + 9;
  for (std::string last(animator->State()); Time::Now() < end; RunFrames()) {
    // Only the change into the state is noted, since the animation stays in it for many frames.
    if (animator->State() == "WindUp" && last != "WindUp") windUps.push_back(Time::Now());
    last = animator->State();
  }
  ASSERT_GE(volleys.size(), 3u);
  // Equal numbers rule out a wind-up with no volley behind it, such as one before the gun opens
  // fire; the loop below then pairs them by index.
  EXPECT_EQ(windUps.size(), volleys.size());
  for (size_t volley = 0; volley < std::min(windUps.size(), volleys.size()); ++volley) {
    SCOPED_TRACE(volley);
    EXPECT_LE(windUps[volley], volleys[volley]);
    EXPECT_LE(volleys[volley] - windUps[volley], 0.5 + 1e-6);
  }
}

TEST_F(EnemyTest, TheQueensWingTurretsFollowThePlayerAsSheMoves) {
  Send("{use: bosses/Queen}");
  // Time for the boss to arrive and set up, so that what follows measures tracking and not her
  // entrance.
  RunSeconds(10);
  for (const Vec2 player : {Vec2{-4, -2}, Vec2{4, -1}}) {
    Named("Plane")->SetPosition(player);
    RunSeconds(1.5);
    for (const char* wing : {"Mount0/WingL", "Mount1/WingR"}) {
      const auto gun = Named(wing);
      // A cosine of 0.98 allows about 11 degrees between the barrel and the direction of the
      // plane.
      EXPECT_GT(glm::dot(gun->Up(), Normalized(player - gun->Position())), 0.98f) << wing << " at " << player.x;
    }
  }
}

TEST_F(EnemyTest, EachGunOfABossPlaneTakesItsOwnHitsAndShowsItsOwnBar) {
  Send("{use: bosses/Mothership}");
  RunSeconds(8);
  const auto guns = Scenes::FindAll<EnemyHitGunBossPlane>();
  ASSERT_EQ(guns.size(), 4u);
  const auto gun = guns[0]->m_BaseEnemy;
  const int hp = gun->currentHP;
  Shoot(gun);
  EXPECT_EQ(gun->currentHP, hp - 30);
  EXPECT_TRUE(guns[0]->bar->IsActiveInHierarchy());
  // The neighbour's full HP shows that the hit was not shared among the guns.
  EXPECT_EQ(guns[1]->m_BaseEnemy->currentHP, guns[1]->m_BaseEnemy->maxHP);
  RunSeconds(2.2);
  EXPECT_FALSE(guns[0]->bar->IsActiveInHierarchy());
}

TEST_F(EnemyTest, AWarlordsWreckSputtersThreeTimesAndItsSputtersClearThemselvesAway) {
  Send("{use: turns/Stream, enemy: Scout, path: Drop}");
  Foe().As<DragonFly>()->SetMiniBossDie(Template::Load("bosses/parts/Wreck"));
  const auto sputters = [] { return Scenes::FindAll<AutoDestroy>().size(); };
  std::vector<size_t> counts;
  for (int step = 0; step < 6; ++step) {
    // Samples fall at 0.2, 0.6, 1.0, 1.4, 1.8 and 2.2 s, between the moments when a sputter comes
    // or goes. At 1.8 s, for instance, the first has gone at 1.5 and the second stays until 1.9.
    RunSeconds(step == 0 ? 0.2 : 0.4);
    counts.push_back(sputters());
  }
  // Out at 0, 0.4 and 0.8 s, and each gone 1.5 s later.
  EXPECT_THAT(counts, ElementsAre(1, 2, 3, 3, 2, 1));
  RunSeconds(0.4);
  EXPECT_EQ(sputters(), 0u);
}

TEST_F(EnemyTest, AFighterBanksIntoTheTurnsOfItsPathAndFliesLevelOnAStraightOne) {
  for (const auto& [path, banks] : {std::pair{"Curl", true}, {"Drop", false}}) {
    SCOPED_TRACE(path);
    Send(std::string("{use: turns/Stream, enemy: Fighter, speed: 3, path: ") + path + "}");
    const auto body = Foe()->Owner().Find("Body");
    float narrowest = 1;
    for (int frame = 0; frame < 4 * Time::kFramesPerSecond; ++frame, RunFrames()) {
      // A bank is drawn by narrowing the body, so the smallest x scale of the flight tells whether
      // the fighter ever leaned over.
      narrowest = std::min(narrowest, body->LocalScale().x);
    }
    EXPECT_EQ(narrowest < 0.9f, banks) << narrowest;
  }
}

// An enemy that stops short of the dead zone would keep its level from ever ending.
TEST_F(EnemyTest, EveryPathEndsInTheDeadZone) {
  for (const std::string path :
       {"Arc",    "Cross", "Curl", "Drop",  "Eight", "Flank",  "Hook",  "Hover", "Loop",  "Orbit",
        "Patrol", "Peek",  "Rise", "Slant", "Snake", "Strafe", "Sweep", "Swoop", "Weave", "Zigzag"}) {
    Send("{use: turns/Formation, enemy: Scout, at: [[-3, 0], [3, 4], [-3, 4]], speed: 20, path: " + path + "}");
    RunSeconds(0.2);
    // Proves that all three have appeared; without it an enemy that was never sent would pass for
    // one that has left.
    EXPECT_EQ(LevelManager::aliveEnemy.size(), 3) << path;
    RunSeconds(4);
    EXPECT_THAT(LevelManager::aliveEnemy, IsEmpty()) << path;
  }
}

namespace {

/// The picture a hit box stands for: the hull drawn on its own object, or on its parent for a box on a part of the
/// body (the submarine's open hull).
Ref<SpriteRenderer> DrawingOf(Object& holder) {
  // The search starts at the box's own object and climbs, so the nearest hull wins. If no ancestor
  // has one, the empty reference fails the caller's assertion.
  for (Ref<Object> at = holder; at; at = at->Parent()) {
    if (const auto hull = at->Find("Hull")) return hull->Get<SpriteRenderer>();
  }
  return {};
}

/// How far each point of a hit box lies from the nearest drawn pixel of its picture, as the worst of them, in pixels of
/// the picture: 0 for a box that is drawn all over.
float FarthestFromTheDrawing(Collider& box, const SpriteRenderer& hull) {
  // Distances are cut off at 40 pixels, which bounds the search and still lies well above the
  // permitted 20, so a far outlier fails all the same.
  constexpr int kSearch = 40;
  constexpr float kStep = 0.05f;
  const Sprite& sprite = hull.sprite;
  const Vec2 size = sprite.Size();
  const Bitmap picture = sprite.Rasterize(static_cast<int>(size.x), static_cast<int>(size.y));
  const Affine toPicture = hull.Owner().ToWorld().Inverse();
  const auto drawn = [&](int x, int y) {
    // Pixels less than half opaque do not count as drawn, which keeps soft shadows and glows from
    // excusing a box that is too large.
    return x >= 0 && y >= 0 && x < picture.Width() && y < picture.Height() && picture.At(x, y).a >= 128;
  };
  const auto distance = [&](Vec2 world) {
    // From world to the picture's own units, then to a fraction of its size; adding the pivot
    // moves the origin to the lower left corner. Bitmap rows run downwards, hence 1 - fraction.y
    // below.
    const Vec2 fraction = toPicture.Point(world) / sprite.WorldSize() + sprite.Pivot();
    const int x = static_cast<int>(fraction.x * size.x), y = static_cast<int>((1 - fraction.y) * size.y);
    float nearest = kSearch;
    for (int dy = -kSearch; dy <= kSearch; ++dy) {
      for (int dx = -kSearch; dx <= kSearch; ++dx) {
        if (!drawn(x + dx, y + dy)) continue;
        nearest = std::min(nearest, std::hypot(static_cast<float>(dx), static_cast<float>(dy)));
      }
    }
    return nearest;
  };
  const Shape shape = box.WorldShape();
  float farthest = 0;
  for (float x = shape.bounds.min.x; x <= shape.bounds.max.x; x += kStep) {
    for (float y = shape.bounds.min.y; y <= shape.bounds.max.y; y += kStep) {
      // The bounds are a rectangle around the shape, so a tiny circle tests whether the grid point
      // lies in the shape itself.
      if (Shape::Circle({x, y}, 0.001f).Overlaps(shape)) farthest = std::max(farthest, distance({x, y}));
    }
  }
  return farthest;
}

}  // namespace

// A player's shot that vanishes in open water beside a boss reads as a miss that was counted as a hit. A hit box may
// stand out of its drawing by a quarter of a unit at most, less than the length of a shot.
TEST_F(EnemyTest, ABossIsHitOnlyWhereItIsDrawn) {
  constexpr float kLeeway = 20;  // pixels of the picture, 80 a unit
  for (const std::string boss : {"Frigate", "Leviathan", "Sandcarrier", "Queen", "Mothership", "Hydra", "Dreadnought",
                                 "Firebird", "Eclipse", "Citadel"}) {
    Send("{use: bosses/" + boss + "}");
    // At its station, with a submarine's deck up and a modular boss's parts shown.
    RunSeconds(16);
    int boxes = 0;
    // Inactive boxes are measured too, since a box that is hidden at this moment may take shots in
    // another phase.
    for (const Ref<Collider>& box : Scenes::FindAll<Collider>(Search::IncludeInactive)) {
      if (box->GetLayer().index != Layer::Named("Enemy").index) continue;
      const auto hull = DrawingOf(box->Owner());
      ASSERT_TRUE(hull) << boss << ": " << box->Owner().Path();
      EXPECT_LE(FarthestFromTheDrawing(*box, *hull), kLeeway) << boss << ": " << box->Owner().Path();
      ++boxes;
    }
    // Without a single box the loop above would check nothing and the boss would pass unmeasured.
    EXPECT_GT(boxes, 0) << boss;
  }
}

// Its body's circle is narrow, so that the air under its wings takes no shots, but the wings themselves do.
TEST_F(EnemyTest, TheFirebirdTakesTheShotsThatLandOnItsWings) {
  Send("{use: bosses/Firebird}");
  RunSeconds(16);
  // A boss body is no live enemy of the level.
  const Ref<BossPlane> bird = Scenes::FindAll<BossPlane>().at(0);
  for (const float side : {-1.f, 1.f}) {
    // Read again for each side, so that both wings must take a full 30 of their own.
    const int hp = bird->currentHP;
    // 1.3 units out from the centre, on the left wing first and then on the right.
    Bullet::Spawn(Template::Load("Shell"), bird->Owner().Position() + Vec2{1.3f * side, 0.2f});
    RunFrames();
    EXPECT_EQ(bird->currentHP, hp - 30) << side;
  }
}
