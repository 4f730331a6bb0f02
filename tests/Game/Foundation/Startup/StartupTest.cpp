/*
 * Covers what is set up around the first scene: fitting the screen, limiting and showing the frame
 * rate, calls bound in scene data, analytics and remotely tuned values. The screen calculations
 * are plain functions checked by numbers. The rest loads a scene or fetches a service, then runs
 * frames, because the results appear only after some time has passed.
 */
#include "Engine/Render/Display.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Data/GameStatistic.h"
#include "Game/Foundation/Screen/CheckRatioCanvas.h"
#include "Game/Foundation/Screen/FixedWidthCamera.h"
#include "Game/Foundation/Screen/ShowFPS.h"
#include "Game/Foundation/Startup/InitFirebase.h"
#include "Game/Foundation/Startup/PreloadingAssetsController.h"
#include "Platform/RemoteConfig.h"
#include "Platform/Settings.h"
#include "Support/GameTest.h"

using namespace Engine;

using StartupTest = GameTest;

TEST_F(StartupTest, FitsScreensOfAnyShape) {
  const PreloadingAssetsController preloader;
  // The ratio is width over height. The shorter fit is held: 720 / (1080 / 2340) = 1560 high on a
  // tall screen, while 0.75 is wider than 9:16 and gives 1280 * 0.75 = 960 across.
  EXPECT_EQ(preloader.ResolutionFor(1080.0f / 1920), glm::ivec2(720, 1280));
  EXPECT_EQ(preloader.ResolutionFor(1080.0f / 2340), glm::ivec2(720, 1560));
  EXPECT_EQ(preloader.ResolutionFor(0.75f), glm::ivec2(960, 1280));

  EXPECT_EQ(FixedWidthCamera::SizeFor(0.68f, 5), 5);
  EXPECT_EQ(FixedWidthCamera::SizeFor(0.5f, 5), 9);

  // The match does not simply rise with the ratio: it is 1 at 0.41, 0 at 0.42 and 1 again at
  // 0.5625.
  EXPECT_EQ(CheckRatioCanvas::MatchFor(0.41f), 1);
  EXPECT_EQ(CheckRatioCanvas::MatchFor(0.42f), 0);
  EXPECT_EQ(CheckRatioCanvas::MatchFor(0.5625f), 1);
}

TEST_F(StartupTest, TheFrameRateIsHeldToItsRange) {
  LoadSceneText("children: [{SetFameRate: 0}]");
  EXPECT_EQ(Display::targetFrameRate, 1);
  LoadSceneText("children: [{SetFameRate: 500}]");
  EXPECT_EQ(Display::targetFrameRate, 120);
}

TEST_F(StartupTest, OnlyTheFirstFrameCounterStays) {
  // The second pass brings a second counter while the first is still alive, which must leave one.
  for (int scene = 0; scene < 2; ++scene)
    LoadSceneText("children: [{name: Counter, Text: , ShowFPS: .}, {FPSDisplay: }]");
  RunSeconds(2);
  ASSERT_EQ(Scenes::FindAll<ShowFPS>().size(), 1);
  EXPECT_EQ(The<ShowFPS>()->text->GetText(), "60");
  // A frame at 60 per second lasts 1000 / 60 = 16.7 ms.
  EXPECT_EQ(Named("FrameTime")->GetInChildren<Text>()->GetText(), "16.7 ms (60 fps)");
}

TEST_F(StartupTest, ABoundCallCanHideAnObjectAMomentAfterItsStart) {
  LoadSceneText(
      "children: [{name: Flash, EventStateSceneObject: {onStart: EventStateSceneObject.DeactiveSceneObject(Flash)}}]");
  EXPECT_TRUE(Named("Flash")->IsActive());
  RunSeconds(0.1);
  EXPECT_FALSE(Named("Flash")->IsActive());
}

TEST_F(StartupTest, AnalyticsStaysOffWhenItsCheckFails) {
  Platform::Settings::Set("analytics.enabled", "false");
  ExpectError("Could not resolve all Firebase dependencies: UnavailableDisabled");
  const Ref<InitFirebase> analytics = InitFirebase::Instance();
  RunFrames(3);
  EXPECT_FALSE(analytics->firebaseInitialized);
}

TEST_F(StartupTest, TuningValuesFollowTheRemoteConfiguration) {
  const auto statistic = Vuzad::Data::GameStatistic::Instance();
  RunFrames();
  EXPECT_EQ(statistic->GemThemMang, 20);
  EXPECT_TRUE(statistic->isRemoteBuyPlaneTry);

  Platform::RemoteConfig::Receive("GemThemMang", "35");
  // A received value reaches the statistic only once a frame has run.
  RunFrames();
  EXPECT_EQ(statistic->GemThemMang, 35);
}
