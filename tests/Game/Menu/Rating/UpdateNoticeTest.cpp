/*
 * Visits the menu with an update notice pending and checks which popup opens and what stays
 * pending. InitGame::NotifyUpdate carries the state from one visit to the next, so a test sets it
 * once and then reloads the menu.
 */
#include "Engine/UI/AnimatedView.h"
#include "Game/Foundation/Startup/InitGame.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Platform/Settings.h"
#include "Support/GameTest.h"

namespace {

class UpdateNoticeTest : public GameTest {
 protected:
  UpdateNoticeTest() {
    LoadTables();
    Platform::Preferences::SetInt("Key_Demo", 1);
    Platform::Preferences::SetInt("Key_FirstAchievement", 1);
    Platform::Preferences::SetInt("First_Time_Free_Gems", 1);
  }

  static void VisitMenu(bool reachable) {
    // Set before the load, since the menu decides on the notice as it starts.
    Platform::Settings::Set("device.reachable", reachable ? "true" : "false");
    LoadScene("Menu");
    RunFrames(2);
  }
  static bool IsOpen(const std::string& popup) { return Named(popup)->Get<Engine::Popup>()->IsVisible(); }
};

TEST_F(UpdateNoticeTest, TheOptionalNoticeWaitsForANetworkAndShowsOnce) {
  InitGame::NotifyUpdate = InitGame::kOptionalUpdate;
  VisitMenu(false);
  EXPECT_FALSE(IsOpen("OptionalUpdate"));
  // Without a network the notice stays pending instead of being lost; the next visit shows it and
  // clears it.
  EXPECT_EQ(InitGame::NotifyUpdate, InitGame::kOptionalUpdate);

  VisitMenu(true);
  EXPECT_TRUE(IsOpen("OptionalUpdate"));
  EXPECT_EQ(InitGame::NotifyUpdate, InitGame::kNoUpdate);
  VisitMenu(true);
  EXPECT_FALSE(IsOpen("OptionalUpdate"));
}

TEST_F(UpdateNoticeTest, TheForcedNoticeComesBackAtEveryVisitAndHoldsTheBackKey) {
  InitGame::NotifyUpdate = InitGame::kForcedUpdate;
  for (int visit = 0; visit < 2; ++visit) {
    VisitMenu(true);
    EXPECT_TRUE(IsOpen("ForceUpdate"));
    EXPECT_FALSE(KivManager::Instance()->EscIsBack);
  }
  EXPECT_EQ(InitGame::NotifyUpdate, InitGame::kForcedUpdate);
  // The static outlives this test, so it is reset for those that follow.
  InitGame::NotifyUpdate = InitGame::kNoUpdate;
}

}  // namespace
