/*
 * Checks the text ids and the difficulty that analytics derive from plain numbers, with no scene
 * or frames needed.
 */
#include <gtest/gtest.h>

#include "Game/Analytics/ResourceGetKey.h"
#include "Game/Foundation/Data/UpgradePlayer.h"

namespace {

TEST(ResourceGetKeyTest, ItemIdsAndTheLoggedDifficultyOfEachIndex) {
  // Numbers are padded to at least two digits and never cut: 0 gives 00, while 105 stays 105.
  EXPECT_EQ(ResourceGetKey::GetIDGoldExchange(0), "gold_00");
  EXPECT_EQ(ResourceGetKey::GetIDGoldExchange(7), "gold_07");
  EXPECT_EQ(ResourceGetKey::GetIDGoldExchange(12), "gold_12");
  EXPECT_EQ(ResourceGetKey::GetIDModuleExchange(105), "module_105");
  EXPECT_EQ(ResourceGetKey::GetIDUpgradePlaneAndUpgradeKind(static_cast<int>(Vuzad::Data::AirCraftKind::F38Lighting),
                                                            static_cast<int>(Vuzad::Data::UpgradeKind::BulletDamage)),
            "F38Lighting_BulletDamage");

  // The game's Normal, Hard and Crazy are logged one step lower.
  const struct {
    int played;
    LevelDifficulty logged;
  } difficulties[] = {{0, LevelDifficulty::Easy},
                      {1, LevelDifficulty::Normal},
                      {2, LevelDifficulty::Hard},
                      {5, LevelDifficulty::Easy},
                      {-1, LevelDifficulty::Easy}};
  // An index outside the known range, such as 5 or -1, falls back to Easy. The index is printed on
  // failure, as the loop would otherwise hide which row broke.
  for (const auto& check : difficulties)
    EXPECT_EQ(ResourceGetKey::GetLevelDifficulty(check.played), check.logged) << check.played;
}

}  // namespace
