/*
 * Plays small scenes written as text and measures what the battle effects leave in them: tagged
 * puffs started by clips, screen ripples, lightning lines, banking planes and scrolling textures.
 * The tests step the game by frames or seconds and then read the components, so the expected
 * numbers depend on 60 steps a second. Puffs are counted over the whole scene, by tag, and pile up
 * unless an effect is told to go with its clip.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Effects/RippleEffect.h"
#include "Support/GameTest.h"

using namespace Engine;

class BattleEffectsTest : public GameTest {
 protected:
  BattleEffectsTest() { AddFile("templates/Puff.yaml", "tag: Puff"); }

  static size_t Puffs() { return Scenes::FindAllWithTag("Puff").size(); }
};

TEST_F(BattleEffectsTest, AClipsEffectsComeAtTheirFramesFollowAndEndWithIt) {
  LoadSceneText(R"(
children:
  - name: Host
    Animation: {clips: {Go: {position: {0: [0, 0], 1: [6, 0]}}}}
    PEBF: [{clip: Go, frames: [{frame: 0, fxObj: Puff}, {each: 1..2, frame: 15, fxObj: Puff, removeOnFinishClip: true}]}]
)");
  // The clip lasts 1 s and its frame 15 falls at about 0.5 s, between the first two samples. At
  // 1.15 s the pair marked removeOnFinishClip is gone, and the puff of frame 0 remains at the
  // host's last position.
  RunSeconds(0.45);
  EXPECT_EQ(Puffs(), 1u);
  RunSeconds(0.1);
  EXPECT_EQ(Puffs(), 3u);
  RunSeconds(0.6);
  EXPECT_EQ(Puffs(), 1u);
  EXPECT_EQ(Scenes::FindWithTag("Puff")->Position(), Vec2(6, 0));
}

TEST_F(BattleEffectsTest, ASkeletonsEffectsComeOneAFrameAtEveryStart) {
  LoadSceneText(R"(
children:
  - scale: [-1, 1]
    Skeleton: {clips: {roar: {length: 1}}}
    PlayEffectByFrame: [{clip: roar, frames: [{each: 1..2, Frame: 0, FxObj: Puff, Parent: .}]}]
)");
  // Both effects are listed for frame 0, yet one is out after a frame and the second within the
  // next ten. Nothing removes them, so the second start counts on from 2 to 3 and 4.
  for (const size_t before : {0, 2}) {
    The<Skeleton>()->SetAnimation(0, "roar", false);
    RunFrames();
    EXPECT_EQ(Puffs(), before + 1);
    RunFrames(10);
    EXPECT_EQ(Puffs(), before + 2);
  }
  EXPECT_EQ(Scenes::FindWithTag("Puff")->LocalScale(), Vec2(-1, 1));
}

TEST_F(BattleEffectsTest, TheFourthRippleReusesTheFirstDropAndNoneFreezes) {
  LoadSceneText("children: [{Camera: , RippleEffect: {c: .}}]");
  for (int i = 0; i < 3; ++i) RippleEffect::Instance()->Explosion({0, 0});
  // A drop's time runs at 2 a second. The second drop, never restarted, has 3.5 s behind it and
  // reads 7; the first was started again by the fourth explosion and reads 2 after 1 s.
  RunSeconds(2.5);
  RippleEffect::Instance()->Explosion({0, 4});
  RunSeconds(1);
  const auto& drops = The<ScreenRipple>()->drops;
  EXPECT_NEAR(drops[0].position.y, 0.75, 1e-4);
  EXPECT_NEAR(drops[0].time, 2, 0.01);
  EXPECT_NEAR(drops[1].time, 7, 0.01);
}

TEST_F(BattleEffectsTest, LightningStraysOnlyBetweenItsEnds) {
  LoadSceneText("children: [{use: effects/Lightning, to: [10, 0]}]");
  RunSeconds(0.2);
  const auto line = The<LineRenderer>();
  ASSERT_EQ(line->points.size(), 5u);
  EXPECT_EQ(line->points.front(), Vec2(0, 0));
  EXPECT_EQ(line->points.back(), Vec2(10, 0));
  EXPECT_EQ(line->tiling, 2);
  // The middle point must have left the straight line, though by no more than 0.2, while both ends
  // stay exact.
  EXPECT_NE(line->points[2].y, 0);
  EXPECT_NEAR(line->points[2].y, 0, 0.2);
}

TEST_F(BattleEffectsTest, PlanesBankIntoAMoveAndLevelOut) {
  LoadSceneText(R"(
children:
  - {name: Ours, Animator: {clips: {Fly: }}, Corvane.PlaneState: }
  - {name: Theirs, Animator: {clips: {Fly: }}, Corvane.EnemyPlaneState: }
)");
  const auto bank = [](const char* name) { return Named(name)->Get<Animator>()->GetFloat("PlaneState"); };
  RunFrames(2);
  Named("Ours")->Translate({1, 0});
  Named("Theirs")->Rotate(5);
  RunFrames();
  EXPECT_NEAR(bank("Ours"), 0.48, 1e-4);
  EXPECT_EQ(bank("Theirs"), -1);
  // With no further movement the player's plane levels out by steps, 0.48 to 0.36, whereas the
  // enemy's value drops from -1 to 0 in a single frame.
  RunFrames();
  EXPECT_NEAR(bank("Ours"), 0.36, 1e-4);
  EXPECT_EQ(bank("Theirs"), 0);
}

TEST_F(BattleEffectsTest, AScrollWrapsAtAWholeSpriteAndTheClocksScrollKeepsCopiesInStep) {
  LoadSceneText(R"(
children:
  - {name: Own, SpriteRenderer: , AutoScrollUV: {speedX: 30, speedY: 90}}
  - {name: First, SpriteRenderer: , Scrolling_texture: {scrollSpeed: 0.25, scrollSpeed2: 0.5}}
  - {name: Late, active: false, SpriteRenderer: , Scrolling_texture: {scrollSpeed: 0.25, scrollSpeed2: 0.5}}
)");
  const auto offsetOf = [](const char* name) { return Named(name)->Get<SpriteRenderer>()->textureOffset; };
  // Half a sprite a frame, whether the speed is 30 or 90 sprites a second; a whole sprite starts again from 0.
  RunFrames(1);
  EXPECT_LT(glm::distance(offsetOf("Own"), Vec2(0.5f)), 1e-5f);
  RunFrames(1);
  EXPECT_EQ(offsetOf("Own"), Vec2(0));
  RunSeconds(1);
  Named("Late")->SetActive(true);
  RunFrames(1);
  // The late copy has scrolled for one frame and the first for over a second, so equal offsets
  // show that the offset comes from the clock and not from the component's own running time.
  EXPECT_EQ(offsetOf("Late"), offsetOf("First"));
  // After about 1.05 s, x has passed 0.5 and so follows scrollSpeed2, while y is below -0.25 and
  // so follows scrollSpeed with its sign turned.
  EXPECT_GT(offsetOf("First").x, 0.5f);
  EXPECT_LT(offsetOf("First").y, -0.25f);
}
