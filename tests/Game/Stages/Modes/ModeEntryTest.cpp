/*
 * Drives the menu's assault and intercept popups from stored data to what they show and back:
 * slots ticked, locked and picked, a play recorded, and the day's progress cleared when the date
 * changes. The helpers load the menu, press a popup's button through ShowPopUpChoose and read the
 * slots by object path. Client data, the clock and the static fields of ShowPopUpChoose are shared
 * state, so a test sets them before the step that reads them.
 */
#include <fmt/format.h>

#include "Engine/Scene/Scenes.h"
#include "Engine/Time/Clock.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Data/AirCraftHandler.h"
#include "Game/Foundation/Helper.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Menu/ShowPopUpChoose.h"
#include "Game/Stages/Modes/ModeDay.h"
#include "Game/Stages/Modes/OnlineReWardControl.h"
#include "Game/Stages/Modes/UIMode.h"
#include "Support/GameTest.h"

using Vuzad::Data::AirCraftHandler;
using Vuzad::Data::AirCraftKind;

namespace {

/// The menu's two mode popups, on a day whose two changing aircraft are 5 and 8.
class ModeEntryTest : public GameTest {
 protected:
  ModeEntryTest() {
    StartServices();
    // The pair is packed as one decimal number: the tens digit, 5, goes to slot 2 and the units
    // digit, 8, to slot 3.
    ClientDataCache::SetAssaultRandomAC(58);
    ClientDataCache::SetBossRandomAC(58);
  }

  static void OpenMenu() {
    LoadScene("Menu");
    RunFrames(2);
  }

  /// Opens a popup, as its button does.
  static Engine::Ref<UIMode> Open(const std::string& popup) {
    const auto menu = Engine::Scenes::Find<ShowPopUpChoose>();
    // Any name but ModeAssault presses the intercept's button. The menu must already be loaded, or
    // there is no ShowPopUpChoose to find.
    popup == "ModeAssault" ? menu->PlayEndLess() : menu->FightBoss();
    RunSeconds(0.6);
    return Named(popup)->Get<UIMode>();
  }

  // A part counts as shown only if its parents are active too, so an empty Ticked() proves
  // something only while the popup is open.
  static bool Shows(const std::string& popup, int slot, const std::string& part) {
    return Named(fmt::format("{}/Frame/Body/Slots/Slot{}/{}", popup, slot, part))->IsActiveInHierarchy();
  }
  static std::vector<int> Ticked(const std::string& popup) {
    std::vector<int> slots;
    for (int slot = 0; slot < UIMode::kSlots; ++slot)
      if (Shows(popup, slot, "Tick")) slots.push_back(slot);
    return slots;
  }
  static int Chosen(const std::string& popup) {
    for (int slot = 0; slot < UIMode::kSlots; ++slot)
      if (Shows(popup, slot, "Chosen")) return slot;
    return -1;
  }
};

TEST_F(ModeEntryTest, TheSlotsShowWhatHasFlownTodayAndTheFirstFreeOneIsPicked) {
  // The mask has one decimal digit per slot, slot 0 in the thousands and slot 3 in the units: 1010
  // ticks slots 0 and 2 and leaves 1 as the first free, while 1 ticks slot 3 alone. With 1111 none
  // is free and the pick falls back to 0.
  const struct {
    int mask;
    std::vector<int> ticked;
    int chosen;
  } days[] = {{0, {}, 0}, {1010, {0, 2}, 1}, {1, {3}, 0}, {1111, {0, 1, 2, 3}, 0}};
  for (const auto& day : days) {
    SCOPED_TRACE(day.mask);
    ClientDataCache::SetAssaultACChosen(day.mask);
    OpenMenu();
    Open("ModeAssault");
    EXPECT_EQ(Ticked("ModeAssault"), day.ticked);
    EXPECT_EQ(Chosen("ModeAssault"), day.chosen);
  }
  // All flown: play only says so.
  Named("ModeAssault")->Get<UIMode>()->Play();
  RunFrames();
  EXPECT_TRUE(Named("ModeAssault/Frame/Body/WarningPlayed")->IsActiveInHierarchy());
  EXPECT_EQ(Engine::Scenes::ActiveName(), "Menu");
  EXPECT_EQ(ClientDataCache::AssaultACChosen(), 1111);
}

TEST_F(ModeEntryTest, PlayingASlotRecordsItsDigitAndStartsTheModeWithItsAircraft) {
  AirCraftHandler::Instance()->UnlockAirCraft(AirCraftKind::Aircraft_08);
  OpenMenu();
  auto popup = Open("ModeIntercept");
  // Aircraft 5 is not owned.
  EXPECT_TRUE(Shows("ModeIntercept", 2, "Lock"));
  EXPECT_FALSE(Shows("ModeIntercept", 3, "Lock"));
  popup->SelectAircraft(2);
  popup->Play();
  RunFrames();
  EXPECT_TRUE(Named("ModeIntercept/Frame/Body/WarningRequired")->IsActiveInHierarchy());
  EXPECT_EQ(ClientDataCache::BossACChosen(), 0);

  popup->SelectAircraft(3);
  popup->Play();
  // Slot 3 owns the units digit, hence 1. No frame runs between Play() and these checks, so the
  // record and the mode's static fields must be written before it returns, ahead of the scene
  // change.
  EXPECT_EQ(ClientDataCache::BossACChosen(), 1);
  EXPECT_TRUE(ShowPopUpChoose::isFightBoss);
  EXPECT_FALSE(Helper::isAssaultMode);
  EXPECT_EQ(ShowPopUpChoose::openLevel, 0);
  EXPECT_EQ(AirCraftHandler::Instance()->GetChoosingAirCraft(), 8);
  RunFrames();
  EXPECT_EQ(Engine::Scenes::ActiveName(), "Loading");
  RunSeconds(3);
  EXPECT_EQ(Engine::Scenes::ActiveName(), "Boss");

  OpenMenu();
  popup = Open("ModeIntercept");
  EXPECT_EQ(Chosen("ModeIntercept"), 0);
  popup->Play();
  // Slot 0 adds its 1000 to the 1 that slot 3 left.
  EXPECT_EQ(ClientDataCache::BossACChosen(), 1001);
}

TEST_F(ModeEntryTest, ADrawnPairIsTwoDifferentAircraftOfTheEightThatChange) {
  const std::vector<int> available = ModeDay::AvailableAircraft();
  std::vector<int> candidates;
  std::set<int> seen;
  for (int draw = 0; draw < 500; ++draw) {
    // The pair comes back as first * 10 + second, so both are single digits, and with a minimum of
    // 2 the eight values seen can only be 2 to 9. With 500 draws, a fair draw practically cannot
    // miss one.
    const int pair = ModeDay::RandomPair(available, candidates);
    const int first = pair / 10, second = pair % 10;
    ASSERT_NE(first, second);
    ASSERT_GE(std::min(first, second), 2);
    seen.insert(first);
    seen.insert(second);
  }
  EXPECT_EQ(seen.size(), 8U);
}

TEST_F(ModeEntryTest, MidnightWithAPopupOpenStartsTheNewDayThere) {
  Engine::Clock::Set("2026-06-10T23:59:50+02:00");
  ClientDataCache::SetAssaultACChosen(1111);
  ClientDataCache::SetAssaultWaveCleared(9);
  ClientDataCache::SetBossACChosen(1);
  // Shown and stored score are both 9, so the bar has nothing to fill; a filling bar would put the
  // new day off.
  ShowPopUpChoose::theStarterWaveCleared = 9;
  OpenMenu();
  Open("ModeAssault");
  EXPECT_EQ(Ticked("ModeAssault"), (std::vector<int>{0, 1, 2, 3}));
  RunSeconds(11);
  EXPECT_TRUE(Ticked("ModeAssault").empty());
  EXPECT_EQ(ClientDataCache::AssaultACChosen(), 0);
  EXPECT_EQ(ClientDataCache::AssaultWaveCleared(), 0);
  EXPECT_EQ(ClientDataCache::BossACChosen(), 0);
  EXPECT_EQ(ShowPopUpChoose::theStarterWaveCleared, 0);
  EXPECT_EQ(ClientDataCache::LastDateTimeInGame(), "2026/06/11");
  RunSeconds(1);
  // Counting down to the next midnight of the clock.
  EXPECT_THAT(Named("ModeAssault/Frame/Body/Countdown")->Get<Engine::Text>()->GetText(),
              testing::StartsWith("Resets in 23:59:"));
  // The other popup, never opened, builds itself from the new day.
  Named("ModeAssault")->SetActive(false);
  Open("ModeIntercept");
  EXPECT_TRUE(Ticked("ModeIntercept").empty());
}

TEST_F(ModeEntryTest, TheGameStartsANewDayOnlyWhenTheStoredDayIsAnother) {
  const auto control = OnlineReWardControl::Instance();
  const struct {
    const char* stored;
    // Whole dates are compared, not days of the month: the same 10th in May or July is another
    // day, a later date resets as an earlier one does, and so does text that is no date.
    bool reset;
  } starts[] = {{"2026/06/10", false}, {"2026/05/10", true}, {"2026/07/10", true}, {"never", true}, {"", true}};
  for (const auto& start : starts) {
    SCOPED_TRACE(start.stored);
    ClientDataCache::SetLastDateTimeInGame(start.stored);
    ClientDataCache::SetAssaultACChosen(100);
    ClientDataCache::SetBossDamageDealt(5000);
    control->SetupOnlineRewardControl();
    EXPECT_EQ(ClientDataCache::AssaultACChosen(), start.reset ? 0 : 100);
    EXPECT_EQ(ShowPopUpChoose::theStarterDamageDealtBoss, start.reset ? 0 : 5000);
    EXPECT_EQ(ClientDataCache::LastDateTimeInGame(), start.reset ? "2026/06/10" : start.stored);
  }
}

TEST_F(ModeEntryTest, PausingPastMidnightLeavesTheDayToTheNextStart) {
  EXPECT_EQ(ClientDataCache::LastDateTimeInGame(), "2026/06/10");  // stored at the first launch
  ClientDataCache::SetAssaultACChosen(1000);
  // Midnight passes before the pause, yet neither the new time nor the return from it touches the
  // stored day; only the setup call below does.
  Engine::Clock::Set("2026-06-11T00:01:00+02:00");
  Suspend(30);
  EXPECT_EQ(ClientDataCache::LastDateTimeInGame(), "2026/06/10");
  ReopenStores();
  OnlineReWardControl::Instance()->SetupOnlineRewardControl();
  EXPECT_EQ(ClientDataCache::AssaultACChosen(), 0);
  EXPECT_EQ(ClientDataCache::LastDateTimeInGame(), "2026/06/11");
}

TEST_F(ModeEntryTest, AMenuThatComesBackOnANewDayStartsItWhenAPopupOpens) {
  ClientDataCache::SetAssaultACChosen(1000);
  ClientDataCache::SetLastDateTimeInGame("2026/06/09");  // the day the play began
  OpenMenu();
  EXPECT_EQ(ClientDataCache::AssaultACChosen(), 1000);  // no popup is open yet
  Open("ModeAssault");
  RunFrames();
  EXPECT_TRUE(Ticked("ModeAssault").empty());
  EXPECT_EQ(ClientDataCache::LastDateTimeInGame(), "2026/06/10");
}

}  // namespace
