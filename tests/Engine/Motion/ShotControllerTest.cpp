/*
 * Checks the patterns, timing and aim of a ShotController and the reuse of its bullets. LoadGun
 * builds a scene with a gun at the origin that starts by itself, and the tests run frames and then
 * look at the Bullets found in the scene. Angles count from straight up, anticlockwise, so the
 * left is 90.
 */
#include "Engine/Motion/Bullet.h"
#include "Engine/Motion/Pool.h"
#include "Engine/Motion/ShotController.h"
#include "Support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

class ShotControllerTest : public EngineTest {
 protected:
  ShotControllerTest() { AddFile("templates/Pellet.yaml", "Bullet:"); }

  // The fields are pasted into the gun's YAML map. Two objects carry the tag Foe, and the one
  // called Near, to the left, is the closer.
  void LoadGun(const std::string& fields) {
    LoadSceneText("children: [{ShotController: {bullet: Pellet, startOnEnable: true, " + fields +
                  "}}, {tag: Foe, position: [9, 0]}, {name: Near, tag: Foe, position: [-4, 0]}]");
    gun = The<ShotController>();
  }

  static std::vector<Ref<Bullet>> Bullets() { return Scenes::FindAll<Bullet>(); }

  Ref<ShotController> gun;
};

TEST_F(ShotControllerTest, PatternsSendTheirBulletsTheRightWays) {
  // Headings are in firing order. Aimed centres its arc on Near at 90, so an arc of 20 gives 100
  // and 80, and without a target it fires at 0. Circle divides 360 by the count, and Spiral turns
  // by its spin with each volley. The two rows of Spread repeat the same headings.
  const std::pair<std::string, std::vector<float>> cases[] = {
      {"count: 2, angle: 180", {180, 180}},
      {"pattern: NWay, count: 3, arc: 60", {30, 0, -30}},
      {"pattern: Aimed, count: 2, arc: 20, at: Foe", {100, 80}},
      {"pattern: Aimed, at: Nobody", {0}},
      {"pattern: Circle, count: 4", {0, 90, 180, 270}},
      {"pattern: Spiral, count: 2, volleys: 2, spin: 10", {0, 180, 10, 190}},
      {"pattern: Spread, count: 2, rows: 2", {15, -15, 15, -15}},
  };
  for (const auto& [shot, expected] : cases) {
    LoadGun("loop: false, shots: [{" + shot + "}]");
    RunSeconds(1);
    std::vector<float> headings;
    for (const Ref<Bullet>& bullet : Bullets()) headings.push_back(bullet->Owner().Angle());
    // Pointwise also fails when the number of bullets differs.
    EXPECT_THAT(headings, Pointwise(FloatNear(0.01f), expected)) << shot;
    EXPECT_FALSE(gun->IsShooting());
  }
}

TEST_F(ShotControllerTest, BarrelsLieSideBySideAndBulletsFlyAtTheirSpeed) {
  LoadGun("loop: false, shots: [{count: 2, gap: 1, offset: [0, 1], speed: 3}]");
  // The first frame fires and the next 60 fly: 1 of offset and 3 of flight make 4. The gap of 1
  // puts the barrels half a unit to either side.
  RunFrames(61);
  EXPECT_LT(glm::distance(Bullets().at(0)->Owner().Position(), Vec2(-0.5f, 4)), 0.01f);
  EXPECT_LT(glm::distance(Bullets().at(1)->Owner().Position(), Vec2(0.5f, 4)), 0.01f);
}

TEST_F(ShotControllerTest, RandomBulletsKeepToTheirArcAndSpeeds) {
  LoadGun("shots: [{pattern: Random, count: 50, arc: 40, speed: 2, topSpeed: 4}]");
  RunFrames();
  ASSERT_EQ(Bullets().size(), 50);
  for (const Ref<Bullet>& bullet : Bullets()) {
    // An arc of 40 reaches 20 to either side, and speeds from 2 to 4 lie within 1 of 3.
    EXPECT_NEAR(bullet->CurrentFlight().heading, 0, 20);
    EXPECT_NEAR(bullet->CurrentFlight().speed, 3, 1);
  }
  EXPECT_NE(Bullets()[0]->CurrentFlight().heading, Bullets()[1]->CurrentFlight().heading);
}

TEST_F(ShotControllerTest, AHomingBulletSteersUntilItsTargetIsLost) {
  LoadGun("loop: false, shots: [{pattern: Homing, at: Foe, turnRate: 60, speed: 1}]");
  // The first frame fires and 30 frames turn by one degree each. Hiding Near for a single frame
  // loses the target for good: the bullet does not take it up again or turn to the other Foe, so
  // it stays at 30.
  RunFrames(31);
  Named("Near")->SetActive(false);
  RunFrames();
  Named("Near")->SetActive(true);
  RunFrames(30);
  EXPECT_NEAR(Bullets().at(0)->Owner().Angle(), 30, 0.1f);
}

TEST_F(ShotControllerTest, KeepsTimeThroughItsListAndStopsWhenDisabled) {
  LoadGun("startDelay: 0.5, shots: [{volleys: 2, interval: 0.1}, {afterDelay: 1}]");
  std::vector<int64_t> frames;
  // Counts from the first frame run below as 0, so a delay of 0.5 seconds gives 30.
  gun->fired.Subscribe(kForever, [&, first = Time::Frame() + 1] { frames.push_back(Time::Frame() - first); });
  RunFrames(33);
  // The gun is already shooting, so this must not begin its list or start delay again.
  gun->Start();
  RunFrames(80);
  // The volleys come 6 frames apart, and the list repeats 60 frames after its last shot, without
  // the start delay.
  EXPECT_THAT(frames, ElementsAre(30, 36, 96, 102));
  // The second shot leaves in the same frame as the last volley of the first, at 36 and at 102.
  // That makes six bullets in four frames, with fired raised once for each frame.
  EXPECT_EQ(Bullets().size(), 6);
  gun->SetEnabled(false);
  EXPECT_FALSE(gun->IsShooting());
}

TEST_F(ShotControllerTest, ReleasedAndHiddenBulletsAreFiredAgain) {
  LoadGun("shots: [{count: 2}]");
  for (int volley = 0; volley < 5; ++volley) {
    RunFrames();
    const auto bullets = Bullets();
    ASSERT_EQ(bullets.size(), 2);
    bullets[0]->Release();
    // A second Release must change nothing, or the same bullet could be handed out twice in the
    // next volley.
    bullets[0]->Release();
    // Hiding a bullet returns it to the pool just as Release does, so five volleys need only two
    // copies.
    bullets[1]->Owner().SetActive(false);
  }
  EXPECT_EQ(Bullet::ThePool()->CopiesMade(), 2);
}
