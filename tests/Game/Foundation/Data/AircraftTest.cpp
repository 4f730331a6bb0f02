/*
 * Checks the hangar's records of aircraft and wingmen, and the upgrade tracks, both in memory and
 * in the save store. AirCraftHandler builds its lists on first use or in its first frame, so some
 * tests call it before RunFrames. Stored reads the saved record, while GetAirCraft gives the
 * handler's own. UpgradePlayer loads the track of the aircraft chosen at that moment, so the order
 * of choosing, unlocking and constructing decides which record is read and written.
 */
#include "Engine/Core/Schema.h"
#include "Game/Foundation/Data/AchievementHandler.h"
#include "Game/Foundation/Data/AirCraftHandler.h"
#include "Game/Foundation/Data/GameStatistic.h"
#include "Game/Foundation/Data/UpgradePlayer.h"
#include "Support/GameTest.h"
#include "Support/Tables.h"

using namespace Platform;
using namespace Vuzad::Data;
using enum AirCraftKind;
using enum UpgradeKind;

namespace {

class AircraftTest : public GameTest {
 protected:
  AircraftTest() { LoadTables(); }

  static Engine::Ref<AirCraftHandler> Hangar() { return AirCraftHandler::Instance(); }
  static AirCraftInfo Stored(int index) { return SaveStore::Find<AirCraftInfo>(AirCraftHandler::keys[index]).value(); }
  /// The wingmen that the list holds: every index past the last one is out of range.
  static int WingmanCount() {
    int count = 0;
    try {
      // A call that throws skips the increment, so count is the first bad index; 30 ends the loop
      // if none throws.
      for (; count < 30; ++count) Hangar()->GetWingmanInfo(static_cast<AirCraftKind>(count));
    } catch (const std::out_of_range&) {
    }
    return count;
  }
};

using UpgradeTest = AircraftTest;

}  // namespace

TEST_F(AircraftTest, AFirstLaunchOwnsTwoAndHasChosenNone) {
  Hangar()->GetAllAirCraft();  // before its first frame
  RunFrames();
  ReopenStores();
  for (int index = 0; index < 10; ++index) EXPECT_EQ(Stored(index).isUnlocked, index < 2) << index;
  EXPECT_EQ(Hangar()->GetAllAirCraft().size(), 10u);
  // Here -1 means that no choice is stored. GetChoosingAirCraft below answers 0 and also stores
  // it, so this check has to come first.
  EXPECT_EQ(AirCraftHandler::GetChoosingAirCraftOnGamePlay(), -1);
  EXPECT_EQ(Hangar()->GetChoosingAirCraft(), 0);
  EXPECT_EQ(AirCraftHandler::GetChoosingAirCraftOnGamePlay(), 0);
}

TEST_F(AircraftTest, EachAircraftHasOneWingmanHoweverOftenItsListIsBuilt) {
  EXPECT_FALSE(Hangar()->IsWingmanUnlockAtIndex(3));  // the wingmen alone, before the first frame
  RunFrames();
  EXPECT_EQ(WingmanCount(), 10);
  // A rebuild has to replace the list: adding to it would give 20.
  Hangar()->ReloadListWingman();
  Hangar()->GetAllAirCraft();
  EXPECT_EQ(WingmanCount(), 10);
}

TEST_F(AircraftTest, AStoredRecordKeepsItsProgressAndTakesTheTablesPrices) {
  AirCraftHandler::SaveAircraftAndWingman(
      3, {.name = "Old", .isUnlocked = true, .starToBuy = 7, .gemToBuy = 1, .currentCraft = 4}, true, 9);
  AirCraftHandler::SaveAircraftAndWingman(1, AirCraftInfo::FromTable(1), false, 0);  // as a restore may leave it
  Hangar();
  RunFrames();
  EXPECT_TRUE(Stored(1).isUnlocked);
  const AirCraftInfo& aircraft = Hangar()->GetAirCraft(F100);
  EXPECT_TRUE(aircraft.isUnlocked);
  EXPECT_EQ(aircraft.currentCraft, 4);
  // The saved star price of 7 stays, while the gem price below is taken afresh from the table.
  EXPECT_EQ(aircraft.starToBuy, 7);
  EXPECT_EQ(aircraft.gemToBuy, AirCraftInfo::FromTable(3).gemToBuy);
  EXPECT_TRUE(Hangar()->IsWingmanUnlockAtIndex(3));
  EXPECT_EQ(Hangar()->GetCurrentWingmanCraft(F100), 9);
}

TEST_F(AircraftTest, ChoosingALockedOneMakesATrialFlight) {
  std::string heard;
  AirCraftHandler::OnCurrentAircraftChange.Subscribe(Hangar().Get(), [&] { heard += "changed "; });
  AirCraftHandler::ChooseAirCraftSuccess.Subscribe(Hangar().Get(), [&] { heard += "chosen "; });
  Hangar()->ChooseAirCraft(Xp55);
  EXPECT_TRUE(GameStatistic::Instance()->isChoosingLockingAirCraft);
  EXPECT_EQ(Hangar()->GetAirCraftUnlockedToShowInMap(), 0);

  Hangar()->UnlockAirCraft(Xp55);
  EXPECT_FALSE(GameStatistic::Instance()->isChoosingLockingAirCraft);
  EXPECT_TRUE(Stored(4).isUnlocked);

  // No aircraft has index 12, so the choice falls back to 0.
  Hangar()->ChooseAirCraft(static_cast<AirCraftKind>(12));
  EXPECT_EQ(AirCraftHandler::currentAirCraft, 0);
  EXPECT_EQ(heard, "changed changed chosen ");
}

TEST_F(AircraftTest, OwningAllFollowsTheRecordsAndIgnoresTheEventAircraft) {
  // Indices 2 to 9 are locked; false leaves out 9, which makes 8 the largest.
  EXPECT_EQ(Hangar()->GetLargestAircraftLocked(10, false), 8);
  for (AirCraftInfo& aircraft : Hangar()->GetAllAirCraft()) aircraft.isUnlocked = true;  // as an account's restore does
  Hangar()->GetAirCraft(Aircraft_09).isUnlocked = false;
  EXPECT_FALSE(Hangar()->IsUnlockAllAircaft());
  EXPECT_EQ(Hangar()->GetLargestAircraftLocked(10, false), -1);
  EXPECT_EQ(Hangar()->GetLargestAircraftLocked(10, true), 9);
  // The first aircraft is looked at only when the scan starts there.
  Hangar()->GetAirCraft(AirCraftKind::F38Lighting).isUnlocked = false;
  // The scan starts one below its argument: from 8 it misses the locked 9 and stops before 0,
  // while an argument of 1 starts at 0.
  EXPECT_EQ(Hangar()->GetLargestAircraftLocked(9, true), -1);
  EXPECT_EQ(Hangar()->GetLargestAircraftLocked(1, true), 0);
  Hangar()->GetAirCraft(AirCraftKind::F38Lighting).isUnlocked = true;

  Hangar()->UnlockAirCraft(Aircraft_09);
  // Osprey is passed over by IsUnlockAllAircaft, so locking it changes nothing.
  Hangar()->GetAirCraft(Osprey).isUnlocked = false;
  EXPECT_TRUE(Hangar()->IsUnlockAllAircaft());
}

TEST_F(AircraftTest, CraftsAreSpentOnlyWhenThereAreEnough) {
  std::string heard;
  const auto spend = [&] {
    Hangar()->MinusPlaneCraft(
        Aircraft_06, 30, [&] { heard += "paid "; }, [&] { heard += "short "; });
  };
  Hangar()->AddPlaneCraft(Aircraft_06, 29);
  spend();
  EXPECT_EQ(Stored(6).currentCraft, 29);
  Hangar()->AddPlaneCraft(Aircraft_06, 1);
  spend();
  EXPECT_EQ(Stored(6).currentCraft, 0);
  EXPECT_EQ(heard, "short paid ");

  Hangar()->AddWingmanCraft(Aircraft_06, 5);
  // Taking 6 of 5 is refused and leaves 5; taking 2 then leaves 3.
  Hangar()->MinusWingmanCraft(Aircraft_06, 6);
  Hangar()->MinusWingmanCraft(Aircraft_06, 2);
  EXPECT_EQ(WingmanInfo(6).currentWingmanCraft, 3);
}

TEST_F(UpgradeTest, TheSixthStepRaisesTheRankAndTheTopLevelStays) {
  std::vector<int> ranks;
  UpgradePlayer::RankChanged.Subscribe(Hangar().Get(), [&](UpgradeKind, int rank) { ranks.push_back(rank); });
  // Six levels make a rank: 17 is rank 2 with 5 steps, so the next step reaches 18 and rank 3.
  UpgradePlayer::SaveUpgrade(0, Fuel, 17);
  UpgradePlayer track(Fuel);
  track.Upgrade();
  EXPECT_EQ(UpgradePlayer::GetLevelOfUpgrade(Fuel), 18);
  // Of these 30 steps only 17 count, from 18 to 35; they reach rank 4 at 24 and rank 5 at 30. With
  // the first step, the achievement counts 18.
  for (int step = 0; step < 30; ++step) track.Upgrade();
  EXPECT_EQ(UpgradePlayer::GetLevelOfUpgrade(Fuel), 35);
  EXPECT_THAT(ranks, testing::ElementsAre(3, 4, 5));
  EXPECT_EQ(AchievementHandler::Instance()->achievements[3].numberCurrentOfAchievement, 18);

  // Goes to the first level of rank 5, which is 30, even from 35.
  track.UpgradeFull();
  EXPECT_EQ(UpgradePlayer::GetLevelOfUpgrade(Fuel), 30);
}

TEST_F(UpgradeTest, PricesAndValuesAreThoseOfTheChosenAircraft) {
  // Aircraft 3 has only two rows here, at ids 3 * 36 = 108 and 109.
  ReplaceTable("UpgradeBulletDamages",
               "id,level,id_plane,gold,Gem,dps \n 0,0,0,1,1,1 \n 108,0,3,10,2,50 \n 109,1,3,20,4,60");
  Hangar()->ChooseAirCraft(F100);
  UpgradePlayer track(BulletDamage);
  track.Upgrade();
  EXPECT_EQ(track.MaxUpgrade(), 2);
  EXPECT_EQ(track.GetStarToUpgrade(), 20);
  EXPECT_EQ(track.GetGemToUpgrade(), 4);
  EXPECT_EQ(UpgradePlayer::GetIndexLevelOfUpgrade(BulletDamage), 109);
  EXPECT_EQ(UpgradePlayer::GetValueUpgradeAircraft(F100, BulletDamage), 60);
  track.Upgrade();
  EXPECT_EQ(track.GetStarToUpgrade(), 0);
}

TEST_F(UpgradeTest, ATrackIsSavedUnderTheAircraftThatItWasLoadedFor) {
  UpgradePlayer track(Fuel);
  // The track was loaded for aircraft 0, and choosing another does not redirect it.
  Hangar()->ChooseAirCraft(Xp55);
  track.Upgrade();
  EXPECT_EQ(UpgradePlayer::GetLevelUpgradeKindWithAircraft(F38Lighting, Fuel), 1);
  EXPECT_EQ(UpgradePlayer::GetLevelUpgradeKindWithAircraft(Xp55, Fuel), 0);
}

TEST_F(UpgradeTest, AnOldSharedTrackMovesToEveryOwnedAircraft) {
  // Rank 7 is cut to 5 and the 2 steps are kept: 5 * 6 + 2 = 32.
  SaveStore::Save("UpgradeWingman", UpgradePlayerIndex{.kind = Wingman, .rank = 7, .subRank = 2});
  // Unlocked before the track is read, so that F100 is among the owned aircraft that receive it.
  Hangar()->UnlockAirCraft(F100);
  EXPECT_EQ(UpgradePlayer(Wingman).GetUpgrade().rank, 5);
  for (const auto& [aircraft, level] : {std::pair(F38Lighting, 32), {F100, 32}, {Xp55, 0}}) {
    EXPECT_EQ(UpgradePlayer::GetLevelUpgradeKindWithAircraft(aircraft, Wingman), level);
    EXPECT_EQ(Hangar()->GetWingmanInfo(aircraft).isUnlock, level > 0);
  }
  EXPECT_FALSE(SaveStore::Exists("UpgradeWingman"));
}
