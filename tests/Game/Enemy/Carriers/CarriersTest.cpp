/*
 * Checks the enemies that send out others, together with a submarine's drawing order and a
 * scrolling warning banner. A launcher starts a free turn by its name, and the turn can be used
 * again once its escort is dead. The tests therefore kill every escort as it appears and note the
 * time, which yields a list of launch times to compare.
 */
#include "Engine/Physics/Collider.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Corvane/Core/LevelManager.h"
#include "Game/Corvane/Demo/FreeWave.h"
#include "Game/Enemy/Carriers/InvisibleSub0.h"
#include "Game/Enemy/Carriers/SpatEnemy.h"
#include "Game/Enemy/Warnings/RepeatWarningBoss.h"
#include "Support/GameTest.h"

namespace {

using namespace Engine;
using namespace Corvane;

/// Launchers that start the free turn "FreeTurn1", each of which sends one escort, with two such turns in the scene.
class CarriersTest : public GameTest {
 protected:
  CarriersTest() {
    LoadTables();
    // One HP and no path of its own: the escort is there to be counted, and the turn it comes from
    // decides the rest.
    AddFile("templates/Escort.yaml", "{PathFollower: , Asteroid: {maxHP: 1, ID: Escort}}");
  }
  void Load(const std::string& launcher) {
    LoadSceneText(
        "children: [{use: battle/Pools}, {FreeWave: , children: [{each: 1..2, name: FreeTurn1, FreeTurn: "
        "{listMiniTurn: [{enemyTemplate: Escort}]}}]}, " +
        launcher + "]");
  }
  /// The launches of the next seconds, one frame at a time, each escort dying at once to free its turn.
  static std::vector<float> Launches(float seconds) {
    std::vector<float> at;
    for (float time = 0; time < seconds; time += 1.0f / Time::kFramesPerSecond) {
      for (const auto& escort : LevelManager::aliveEnemy) {
        // Rounded to tenths, so that the summed frame times compare exactly with the expected
        // values.
        at.push_back(std::round(time * 10) / 10);
        escort->Die(EnemyKilledBy::Player);
      }
      RunFrames();
    }
    return at;
  }
};

TEST_F(CarriersTest, AHatchLaunchesAtOnceAndOnItsBeatAndASecondCallDoublesIt) {
  Load("{name: Hatch, SpatEnemy: {ID: Hatch, maxHP: 1}}");
  RunFrames();
  const auto hatch = Named("Hatch")->Get<SpatEnemy>();
  hatch->SpawnEnemy();
  EXPECT_EQ(Launches(8.5f), (std::vector<float>{0, 4, 8}));
  hatch->SpawnEnemy();
  // The second call launches at once and then keeps a beat of its own beside the first. Launches
  // came at 0, 4 and 8 s, so in this second there is just the new one at 8.5 s.
  EXPECT_EQ(Launches(1).size(), 1u);
  hatch->SpawnEnemy2();  // no turn of that name: nothing
  // From 9.5 to 13.6 s the first beat strikes at 12 and the second at 12.5, which makes two.
  EXPECT_EQ(Launches(4.1f).size(), 2u);
}

TEST_F(CarriersTest, ASceneLauncherWaitsThenKeepsItsBeat) {
  Load("{name: Launcher, SpawnEnemy: {timeWait: 1}}");
  // The wait of 1 s comes before the first interval of 3.5 s: 1 + 3.5 = 4.5, then 8 and 11.5.
  EXPECT_EQ(Launches(12), (std::vector<float>{4.5f, 8, 11.5f}));
}

TEST_F(CarriersTest, ASubmarineSortsItsGunsAboveOrBelowTheSea) {
  LoadSceneText(R"(
children:
  - name: Sub
    PolygonCollider: {layer: Enemy, points: [[-1, 0], [1, 0], [0, -1]]}
    SpriteRenderer:
    InvisibleSub0: {box: ., sprite: ., gun: true, spriteGun: [G0, G1, G2]}
    children: [{each: [G0, G1, G2], name: $item, SpriteRenderer: }]
)");
  const auto sub = Named("Sub")->Get<InvisibleSub0>();
  const auto orders = [] {
    std::vector<int> all;
    for (const char* name : {"Sub", "G0", "G1", "G2"}) all.push_back(Named(name)->Get<SpriteRenderer>()->order);
    return all;
  };
  // Orders are listed as body, G0, G1, G2. Values from 14 up draw the part above the sea and 8 or
  // 9 below it; ShowOffGun leaves the body under water and raises the guns alone. The operations
  // run one after another on the same submarine.
  const std::vector<std::pair<void (InvisibleSub0::*)(), std::vector<int>>> cases = {
      {&InvisibleSub0::ShowBox, {15, 16, 16, 16}},       {&InvisibleSub0::HideBox, {9, 9, 9, 9}},
      {&InvisibleSub0::ShowBoxExtend, {14, 15, 16, 15}}, {&InvisibleSub0::HideBoxExtend, {8, 9, 9, 9}},
      {&InvisibleSub0::ShowOffGun, {8, 15, 16, 16}},
  };
  for (const auto& [operation, expected] : cases) {
    (sub.Get()->*operation)();
    EXPECT_EQ(orders(), expected);
  }
  EXPECT_FALSE(Named("Sub")->Get<PolygonCollider>()->IsEnabled());
}

TEST_F(CarriersTest, BannerStripsWrapPastTheirFactoredWidth) {
  LoadSceneText(R"(
children:
  - {name: Strip, position: [-17.01, 3], BoxCollider: {layer: Scenery, size: [10, 1]}, RigidBody: , RepeatWarningBoss: {groundCollider: ., rb2d: ., speed: 0}}
)");
  RunFrames();
  // The banner jumps by 34 units, twice 17, where 17 is its width of 10 times 1.7. Its speed is 0,
  // so the wrap alone has moved it.
  EXPECT_NEAR(Named("Strip")->Position().x, 16.99f, 0.001f);
  EXPECT_FLOAT_EQ(Named("Strip")->Position().y, 3);
}

}  // namespace
