/*
 * Exercises the debugging components: the cheat corner and level opener, the save round trip and
 * the countdown label. Apart from the corner test, which needs only a bare Cheat, each test loads
 * a small scene from text and fetches the component with The.
 */
#include "Engine/UI/Text.h"
#include "Game/Foundation/Debug/Cheat.h"
#include "Game/Foundation/Debug/ClockCountDown.h"
#include "Game/Foundation/Debug/TestSaveGame.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Menu/Map/LevelsMap.h"
#include "Support/GameTest.h"

namespace {

using TestToolsTest = GameTest;

TEST_F(TestToolsTest, OnlyTheTopLeftTenthOfTheWidthCountsAsTheCorner) {
  const Cheat cheat;
  // The corner is a square of 72 at the top left, with y growing upwards: x goes up to 72 and y
  // starts at 1280 - 72 = 1208, both included.
  EXPECT_TRUE(cheat.InHotCorner({72, 1208}));
  EXPECT_TRUE(cheat.InHotCorner({0, 1280}));
  EXPECT_FALSE(cheat.InHotCorner({73, 1280}));
  EXPECT_FALSE(cheat.InHotCorner({10, 1207}));
}

TEST_F(TestToolsTest, OpeningLevelsStopsAtTheLastOne) {
  LoadSceneText("children: [{use: Services}, {name: Tools, Cheat: }]");
  RunFrames(2);
  const auto cheat = The<Cheat>();
  cheat->_lvIncrease = 48;
  cheat->OpenNextLevels();
  // The field names the next level to open, so 51 means that level 50 is done and a further call
  // has nothing left to do.
  EXPECT_EQ(cheat->_lvIncrease, 51);
  EXPECT_GT(ClientDataCache::GetLevelStarCountXY(50, 0), 0);
  cheat->OpenNextLevels();
  EXPECT_EQ(cheat->_lvIncrease, 51);
}

TEST_F(TestToolsTest, TheSaveTestStoresTheFirstRecordAndReadsItBack) {
  LoadSceneText("children: [{name: Tools, TestSaveGame: }]");
  const auto tool = The<TestSaveGame>();
  const std::string text = tool->Test();
  EXPECT_EQ(text, "intA: 1|floatB: 1|booleanC: true|booleanC2: true|stringD: thisIsString|stringD2: AnotherString");
  EXPECT_TRUE(Platform::SaveStore::Exists(TestSaveGame::KEY_TEST));
  EXPECT_EQ(tool->Test(), text);
  tool->DelKeyTest();
  EXPECT_FALSE(Platform::SaveStore::Exists(TestSaveGame::KEY_TEST));
}

TEST_F(TestToolsTest, TheCountdownToAPastDateHidesAtOnce) {
  LoadSceneText(
      "children: [{use: ui/Canvas, children: [{name: Clock, ClockCountDown: {text: Label}, children: [{name: Label, "
      "Text: }]}]}]");
  RunFrames(2);
  EXPECT_FALSE(Named("Clock/Label")->IsActive());

  const auto clock = The<ClockCountDown>();
  // The past date has hidden the label, so it is shown again before the new date is tried.
  clock->text->Owner().SetActive(true);
  // 90061 s are one day, one hour, one minute and one second. The extra half second keeps the text
  // the same while the test runs.
  clock->date = Engine::Clock::Now().AddSeconds(90061.5);
  clock->Wait();
  EXPECT_EQ(clock->text->GetText(), "1d 01H:01M:01");
}

}  // namespace
