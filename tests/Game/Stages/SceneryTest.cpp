/*
 * Runs the moving scenery for set times and checks where it is and what shows: backdrops,
 * scrolling tiles, clouds, landmarks and the transitions between waves. Each test writes a small
 * scene as text, loads it through Load() or LoadLevelWith(), and then advances the game. Times add
 * up within a test, so a changed wait shifts the checks after it. Objects are found by the names
 * given in the scenes.
 */
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Corvane/Core/LevelManager.h"
#include "Game/Endless/AssaultWaveView.h"
#include "Game/Stages/Parallax/DecorationController.h"
#include "Game/Stages/Parallax/LayerDrift.h"
#include "Game/Stages/Scenery/Cloud.h"
#include "Game/Stages/Scenery/PoolCloud.h"
#include "Support/GameTest.h"

namespace {

using namespace Engine;

class SceneryTest : public GameTest {
 protected:
  void Load(const std::string& objects) {
    // The objects are spliced into a one-line list after the shared ones, so they must be list
    // entries parted by commas, with none at the end.
    LoadSceneText("children: [{name: Camera, Camera: }, {use: battle/Pools}, {use: battle/DeadZone}, " + objects + "]");
  }

  /// The sea, and a level of that wave and then one that never ends.
  void LoadLevelWith(const std::string& wave) {
    // The endless second wave keeps the level running, so Wave() going from 0 to 1 marks the end
    // of the tested one.
    Load("{use: backdrops/Sea}, {use: battle/Level, waves: [" + wave + ", {Corvane.WaveManager: }]}");
  }

  static int Wave() { return The<Corvane::LevelManager>()->currentWave; }
  static bool Shown(const std::string& path) { return Named(path)->IsActiveInHierarchy(); }

  /// Whether the tiles of the sets' first layers leave no gap in the picture, along an axis.
  static bool Cover(std::initializer_list<const char*> sets, int axis, float halfLength) {
    std::vector<std::pair<float, float>> spans;
    for (const char* set : sets) {
      for (const auto& tile : Named(set)->Get<LayerDrift>()->Elements[0].ObjectRenderers) {
        if (tile->IsActiveAndEnabled())
          spans.emplace_back(tile->WorldBounds().min[axis], tile->WorldBounds().max[axis]);
      }
    }
    std::ranges::sort(spans);
    float reached = -halfLength;
    for (const auto& [from, to] : spans) {
      // The spans are sorted by lower edge, so one that starts beyond the reach means a gap and
      // cannot extend it. For a half length of 8, spans (-20, 0) and (0, 20) move the reach from
      // -8 to 0 to 20; were the second to start at 1, it would stay at 0 and the cover fail.
      if (from <= reached + 0.001f) reached = std::max(reached, to);
    }
    return reached >= halfLength;
  }
};

TEST_F(SceneryTest, EveryBackdropRunsWithoutAnError) {
  for (const std::string zone :
       {"Sea", "Islands", "Desert", "Jungle", "Ice", "Canyon", "City", "Volcano", "Night", "Fortress"}) {
    Load("{use: backdrops/" + zone + "}");
    RunSeconds(2);
    EXPECT_TRUE(Shown("Low")) << zone;
  }
}

TEST_F(SceneryTest, TilesLeapfrog) {
  Load(
      "{each: [0, 3], name: Tile$index, position: [0, $item], SpriteRenderer: {size: [9, 20]}, RigidBody: , "
      "ScrollBackground: {speed: 5, backgroundRenderer: .}}");
  RunSeconds(4.5);
  // In 4.5 s at speed 5 a tile sinks 22.5. Stacked a full height apart, the upper one gets to 20 -
  // 22.5 = -2.5, and the lower, having jumped up by two heights, to 40 - 22.5 = 17.5.
  EXPECT_NEAR(Named("Tile1")->Position().y, -2.5, 0.2);
  EXPECT_NEAR(Named("Tile0")->Position().y - Named("Tile1")->Position().y, 20, 0.001);
}

TEST_F(SceneryTest, TheGroundSinksAtHalfTheBackgroundsScaledSpeed) {
  Load(
      "{name: Background, scale: [1, 2], SpriteRenderer: {size: [9, 16]}, OffsetScroller: {scrollSpeed: 3}}, "
      "{name: Ground, Corvane.GroundManager: {backGroundScroller: Background}}");
  RunSeconds(2);
  // The speed of 3 times the background's vertical scale of 2 is 6, and half of that for 2 s sinks
  // the ground by 6.
  EXPECT_NEAR(Named("Ground")->Position().y, -6, 0.1);
}

// The sea floor's tile is stretched from half a unit to 24, and the stranded freighter reads the stretch.
TEST_F(SceneryTest, TheStrandedFreighterPassesWithTheSeaFloor) {
  Load("{use: backdrops/Sea}");
  const float start = Named("Aground")->Position().y;
  const auto ground = Named("Ground")->Get<SpriteRenderer>();
  RunSeconds(2);
  EXPECT_NEAR(start - Named("Aground")->Position().y, 2.4, 0.05);
  // The offset is a share of one tile, so it is multiplied by the tile's 24 units: 0.1 is the 2.4
  // that the freighter moved.
  EXPECT_NEAR(ground->textureOffset.y * 24, 2.4, 0.05);
}

TEST_F(SceneryTest, AStoppedStreamHurriesItsCloudsOffAndSendsNoMore) {
  Load("{PoolCloud: {cloudWaitList: [Puff]}}, {name: Puff, active: false, Cloud: }");
  RunSeconds(1);
  EXPECT_NEAR(Named("Puff")->Position().y, 17, 0.2);
  The<PoolCloud>()->Stop(20);
  RunSeconds(1);
  EXPECT_NEAR(Named("Puff")->Position().y, -2.5, 0.2);
  RunSeconds(18);
  EXPECT_FALSE(Shown("Puff"));
  EXPECT_EQ(Named("Puff")->Position().y, 20);
  RunSeconds(9);
  EXPECT_TRUE(Shown("Puff"));
}

TEST_F(SceneryTest, ALandmarkShowsFiresAndLeaves) {
  Load("{use: scenery/Landmarks, speed: 4, marks: [{use: scenery/Landmark, x: 2, y: 20}]}");
  EXPECT_FALSE(Shown("Tower"));
  RunSeconds(2);
  EXPECT_TRUE(Shown("Tower"));
  EXPECT_FALSE(Shown("Lamp"));
  RunSeconds(2);
  EXPECT_TRUE(Shown("Lamp"));
  RunSeconds(6);
  EXPECT_FALSE(Shown("Landmark"));
}

TEST_F(SceneryTest, TheRaidedShipBurnsAndSailsOff) {
  Load("{use: scenery/Raid}");
  RunSeconds(7.9);
  EXPECT_FALSE(Shown("Hit1"));
  RunSeconds(1);
  // The checks fall at 7.9, 8.9 and 17.5 s, so the hits and the damage all come within the second
  // after the first.
  EXPECT_TRUE(Shown("Hit3") && Shown("Damage"));
  RunSeconds(8.6);
  EXPECT_FALSE(Shown("Raid"));
}

TEST_F(SceneryTest, TheStageTransitionSwapsAfterOneSecondAndEndsAfterThree) {
  LoadLevelWith("{use: waves/Transition}");
  RunSeconds(0.9);
  EXPECT_TRUE(Shown("Low"));
  RunSeconds(2);
  EXPECT_TRUE(Shown("High") && !Shown("Low"));
  EXPECT_EQ(Wave(), 0);
  RunSeconds(0.3);
  // The waits add up to 3.2 s here and to 2.9 s at the check before, which puts the end of the
  // wave between them.
  EXPECT_EQ(Wave(), 1);
  EXPECT_FALSE(Shown("Descent"));
}

TEST_F(SceneryTest, TheAssaultTransitionAnnouncesTheNextWave) {
  int announced = 0;
  AssaultWaveView::OnNewWave.Subscribe(kForever, [&] { ++announced; });
  LoadLevelWith("{use: waves/AssaultTransition, to: 2, climb: true, clouds: false}");
  RunSeconds(3.7);
  EXPECT_TRUE(Shown("Low") && Shown("Climb"));
  RunSeconds(1.7);
  EXPECT_TRUE(Shown("High"));
  EXPECT_EQ(announced, 0);
  RunSeconds(0.3);
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(Wave(), 1);
  EXPECT_TRUE(The<PoolCloud>()->onStop);
}

TEST_F(SceneryTest, ALoneTileIsDoubledStretchedAndWrappedEitherWay) {
  for (const std::string speed : {"5", "-5"}) {
    Load("{name: Set, LayerDrift: {activeUpdate: true, Speed: " + speed +
         ", Elements: [{Objects: [Tile]}]}, children: [{name: Tile, SpriteRenderer: {size: [6, 16]}}]}");
    for (int frame = 0; frame < 400; ++frame) {
      RunFrames();
      // Two wrapping tiles cover a picture 9 wide at every moment only if each is at least 9 wide,
      // so doubling the 6 wide tile is not enough and it must be stretched as well. Each frame is
      // checked because a gap may last for just one.
      ASSERT_TRUE(Cover({"Set"}, 0, 4.5f)) << speed << " at frame " << frame;
    }
  }
  EXPECT_TRUE(Logged("did not fit the screen width"));
}

TEST_F(SceneryTest, OneSetHandsOverToTheNextWithoutAGap) {
  Load("{use: backdrops/Fortress}");
  The<DecorationController>()->ForceChangeSpeed(4);
  for (int frame = 0; frame < 40 * 60; ++frame) {
    RunFrames();
    // During the hand-over the picture is part Approach and part Deck, so the two are measured
    // together; either alone may leave a gap.
    ASSERT_TRUE(Cover({"Approach", "Deck"}, 1, 8)) << "frame " << frame;
  }
  EXPECT_FALSE(Shown("Approach"));
  EXPECT_EQ(Named("Deck")->Get<LayerDrift>()->Speed, -4);
  EXPECT_GT(Named("Scud1")->Position().y, -30);
  The<DecorationController>()->NextParallaxDynamic();
  EXPECT_EQ(The<DecorationController>()->indexParallaxDynamic, 1);
}

TEST_F(SceneryTest, ASetThatWaitedUnsetIsStackedOnTheRoot) {
  Load(
      "{name: Root, LayerDrift: {IsHorizontal: false, Elements: [{Objects: [Tile]}]}, children: [{name: Tile, "
      "SpriteRenderer: {size: [9, 40]}}]}, {name: Next, LayerDrift: {useLoop: false, Elements: [{Objects: [N0, N1]}]}, "
      "children: [{name: N0, SpriteRenderer: {size: [9, 4]}}, {name: N1, SpriteRenderer: {size: [9, 6]}}]}, "
      "{DecorationController: {parallaxDynamics: [{parallaxRoot: Root, parallaxNext: Next}]}}");
  RunFrames();
  The<DecorationController>()->NextParallaxDynamic();
  const Vec2 top = Named("Root")->Get<LayerDrift>()->Elements[0].Objects[1]->Position();
  // Root's scene text has one tile, so Objects[1] is the copy it made. Centres are half heights
  // apart: 20 + 2 = 22 for N0 above the 40 high tile, then 2 + 3 more, 27, for N1.
  EXPECT_EQ(Named("N0")->Position(), top + Vec2(0, 22));
  EXPECT_EQ(Named("N1")->Position(), top + Vec2(0, 27));
  EXPECT_TRUE(Named("Next")->Get<LayerDrift>()->activeUpdate);
  EXPECT_FALSE(Named("Root")->Get<LayerDrift>()->useLoop);
}

TEST_F(SceneryTest, BrokenLayersAreReportedAndLeftStill) {
  // The errors are announced before the load that causes them. Element 0 has no objects, and
  // element 1 has one without a renderer.
  ExpectError("No game objects found at element index 0");
  ExpectError("Null renderer found at element index 1");
  Load("{LayerDrift: {activeUpdate: true, Elements: [{Objects: []}, {Objects: [Bare]}]}, children: [{name: Bare}]}");
  RunFrames(5);
  EXPECT_EQ(Named("Bare")->Position().x, 0);
}

}  // namespace
