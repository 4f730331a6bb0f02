/*
 * Checks which scene the loading screen moves on to for a given set of static flags. Route loads
 * "Loading" and runs frames until another scene is active. A trial flight comes before the boss,
 * then the endless mode, then the campaign level. Flags left standing carry over into the next
 * Route of the same test.
 */
#include "Game/Foundation/Data/GameStatistic.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Menu/Hangar/StepBarSelectPlane.h"
#include "Game/Menu/ShowPopUpChoose.h"
#include "Support/GameTest.h"

class LoadingTest : public GameTest {
 protected:
  LoadingTest() {
    LoadTables();
    for (const std::string battle : {"Choithu", "Boss", "EndLess", "Level12"})
      AddFile("scenes/" + battle + ".yaml", "children: []");
    ShowPopUpChoose::openLevel = 12;
  }

  /// The scene that "Loading" goes on to.
  static std::string Route() {
    LoadScene("Loading");
    // The limit of 300 frames turns a screen that never moves on into a failed comparison instead
    // of a hang.
    for (int frame = 0; frame < 300 && Engine::Scenes::ActiveName() == "Loading"; ++frame) RunFrames();
    return Engine::Scenes::ActiveName();
  }
};

TEST_F(LoadingTest, ATrialFlightComesFirstAndClearsNothing) {
  ShowPopUpChoose::isFightBoss = true;
  StepBarSelectPlane::isTryPlayGame = true;
  EXPECT_EQ(Route(), "Choithu");
  // The flag must still be set after the flight; the exchange also clears it, so the next route
  // depends on the aircraft flag alone.
  EXPECT_TRUE(std::exchange(StepBarSelectPlane::isTryPlayGame, false));

  Vuzad::Data::GameStatistic::Instance()->isChoosingLockingAirCraft = true;
  EXPECT_EQ(Route(), "Choithu");
  EXPECT_TRUE(ShowPopUpChoose::isFightBoss);
}

TEST_F(LoadingTest, EachModeUsesUpItsFlagAndTheCampaignRecordsItsLevel) {
  ShowPopUpChoose::isFightBoss = ShowPopUpChoose::isFightEndLess = true;
  ShowPopUpChoose::modePlay = 2;
  // Boss wins while both flags are set and clears only its own, which leaves the endless mode for
  // the second route and the campaign for the third.
  EXPECT_EQ(Route(), "Boss");
  EXPECT_EQ(Route(), "EndLess");
  EXPECT_EQ(ClientDataCache::OpenLevelCrazy(), 0);
  EXPECT_EQ(Route(), "Level12");
  EXPECT_EQ(ClientDataCache::OpenLevelCrazy(), 12);
  EXPECT_EQ(ClientDataCache::OpenLevelNormal(), 0);
}
