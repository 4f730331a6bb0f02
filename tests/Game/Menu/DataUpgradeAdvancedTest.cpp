/*
 * Saves a weapon's upgrade level and checks that rank, step, prices and multiplier are all derived
 * from that one number and its table row.
 */
#include "Game/Menu/Hangar/DataUpgradeAdvanced.h"
#include "Support/GameTest.h"
#include "Support/Tables.h"

using DataUpgradeAdvancedTest = GameTest;
using Weapons = DataUpgradeAdvanced;
using enum AdvancedKind;

TEST_F(DataUpgradeAdvancedTest, TheSavedLevelPicksTheRankAndTheRow) {
  ReplaceTable("FlameWeapons", "id,multiplier,module,Gem \n 0,0.25,30,0 \n 11,0.5,0,15");
  EXPECT_EQ(Weapons::GetModulePriceFromCurrentLevel(Flame), 30);
  // Only a price has been asked for so far, yet the level's checksum entry exists.
  EXPECT_TRUE(Platform::SaveStore::Exists("CHECKSUMLevelFlame"));

  Weapons::SaveLevelDataUpgrade(Flame, 11);
  // Level 11 fits six steps to a rank: 11 / 6 is rank 1, with 5 left over as the step.
  EXPECT_EQ(Weapons::GetCurrentRank(Flame), 1);
  EXPECT_EQ(Weapons::GetCurrentSubRank(Flame), 5);
  EXPECT_EQ(Weapons::GetGemPriceFromCurrentLevel(Flame), 15);
  EXPECT_EQ(Weapons::GetMultiplierFromCurrentLevel(Flame), 0.5f);
  EXPECT_EQ(Weapons::GetMultiplierFromCurrentLevel(Basic), 0);
  EXPECT_EQ(Weapons::GetLevelCountUpgrade(Basic), 0);
}
