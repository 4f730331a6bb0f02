/*
 * Runs effects over simulated time and checks what can be counted: particles, events, drawn
 * triangles and the laser's length. Each test loads a scene, advances it with RunFrames or
 * RunSeconds and then looks, so the order of those steps is part of what is tested. Tests that set
 * the time scale to 0 set it back to 1 before going on.
 */
#include "Engine/Physics/Collider.h"
#include "Engine/Render/LaserLine.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/TrailRenderer.h"
#include "Support/EngineTest.h"

using namespace Engine;

using EffectsTest = EngineTest;

TEST_F(EffectsTest, AnEffectFinishesOnceAfterItsLastLayerAndLeavesTheGamesDiceAlone) {
  LoadSceneText(R"(
children:
  - ParticleSystem: {burst: 5, life: 0.1..0.2}
    children: [{ParticleSystem: {delay: 0.5, rate: 20, duration: 0.25, life: 0.25}}])");
  // A copy that advances on its own: if the effects drew from the shared source, the two would no
  // longer give the same next number.
  RandomSource dice = Random::Source();
  int finishes = 0;
  The<ParticleSystem>()->Finished.Subscribe(kForever, [&] { ++finishes; });

  for (const int round : {0, 1}) {
    RunFrames();
    EXPECT_EQ(The<ParticleSystem>()->ParticleCount(), 5);
    // The child layer ends at 0.5 + 0.25 + 0.25 = 1 second, long after the parent's burst has
    // died. The checks fall on either side of that, at about 0.85 and 1.35 seconds.
    RunSeconds(0.85);
    EXPECT_EQ(finishes, round);
    RunSeconds(0.5);
    EXPECT_EQ(finishes, round + 1);
    The<ParticleSystem>()->Play();
  }
  EXPECT_EQ(Random::Source().Next(), dice.Next());
}

TEST_F(EffectsTest, AStreamRunsUntilStoppedAndStandsStillWithTime) {
  LoadSceneText("children: [{ParticleSystem: {rate: 30, life: 1, prewarm: true}}]");
  const Ref<ParticleSystem> stream = The<ParticleSystem>();
  RunFrames();
  // A rate of 30 and a life of 1 second keep about 30 alive, and prewarming gives that number from
  // the start.
  EXPECT_NEAR(stream->ParticleCount(), 30, 1);
  RunSeconds(3);
  stream->Stop();
  Time::SetScale(0);
  RunSeconds(2);
  EXPECT_NEAR(stream->ParticleCount(), 30, 1);
  Time::SetScale(1);
  RunSeconds(1.1);
  EXPECT_FALSE(stream->IsAlive());
}

TEST_F(EffectsTest, AReusedTrailDoesNotReachBackToItsLastLife) {
  LoadSceneText("children: [{name: Shot, TrailRenderer: 5}]");
  const auto isDrawnAfterMove = [] {
    Named("Shot")->Translate({1, 0});
    RunFrames();
    Renderer::Compose();
    return Renderer::GetStatistics().triangles > 0;
  };
  RunFrames();
  EXPECT_TRUE(isDrawnAfterMove());
  Named("Shot")->SetActive(false);
  Named("Shot")->SetActive(true);
  // The move comes before the next frame, so the trail must begin at the new place and has no
  // length to draw.
  EXPECT_FALSE(isDrawnAfterMove());
}

TEST_F(EffectsTest, ALaserStopsAtTheFirstThingOfItsLayersAndHitsItEachFrame) {
  LoadSceneText(R"(
children:
  - {LaserLine: {hits: Enemy, impact: Sparks}, children: [{name: Sparks}]}
  - {position: [0, 1], CircleCollider: {layer: Item}}
  - {name: Near, position: [0, 3], CircleCollider: {layer: Enemy}}
  - {position: [0, 5], CircleCollider: {layer: Enemy}})");
  const Ref<LaserLine> laser = The<LaserLine>();
  std::vector<std::string> struck;
  laser->Hit.Subscribe(kForever, [&](const RayHit& hit) { struck.push_back(hit.collider->Owner().Name()); });
  RunFrames(2);
  // The beam passes the Item at 1 and ends at the near edge of the Enemy at 3, half a unit before
  // its centre.
  EXPECT_NEAR(laser->Length(), 2.5f, 0.01f);
  EXPECT_NEAR(Named("Sparks")->Position().y, 2.5f, 0.01f);

  Time::SetScale(0);
  RunFrames();
  Time::SetScale(1);
  laser->SetOn(false);
  RunFrames();
  // Two running frames give two hits; the paused frame and the one with the laser off add none.
  EXPECT_THAT(struck, testing::ElementsAre("Near", "Near"));
  EXPECT_FALSE(Named("Sparks")->IsActive());
}
