#include <fmt/format.h>

#include "Game/Foundation/Tables/AircraftSheets.h"
#include "Game/Foundation/Tables/Deserializer.h"
#include "Game/Foundation/Tables/RewardSheets.h"
#include "Support/EngineTest.h"
#include "Support/Tables.h"

using namespace testing;

using TablesTest = EngineTest;

TEST_F(TablesTest, TheFirstLoaderFillsThemAndASecondChangesNothing) {
  EXPECT_THROW(UpgradeFuelSheet::Get(0), std::out_of_range);
  LoadSceneText("children: [{InitData: tables}]");
  EXPECT_EQ(UpgradeFuelSheet::Get(118).id_plane, 3);
  EXPECT_EQ(LuckyBoxSheet::Get(1).maxCraftAircraftX.size(), 4u);

  // This one-row file would change the count if it were read. The second load stops earlier, at
  // the first row of Achievements, whose key 0 is already taken.
  AddFile("tables/UpgradeFuels.csv", "id\n360");
  ExpectError("Achievements.csv:2: duplicate key 0");
  LoadSceneText("children: [{InitData: tables}]");
  EXPECT_EQ(UpgradeFuelSheet::Count(), 360);
}

TEST_F(TablesTest, ADuplicateKeyStopsTheLoadAtItsRow) {
  AddFile("tables/Achievements.csv", "numberOrder\n0\n1\n1\n2");
  EXPECT_THROW(Deserializer::Deserialize({}), Engine::DataError);
  // Rows 0 and 1 went in before the repeated 1, and they stay; the sheet that is still empty was
  // never reached.
  EXPECT_EQ(AchievementSheet::Count(), 2);
  EXPECT_EQ(WingmanInfoSheet::Count(), 0);
}

TEST_F(TablesTest, AMissingKeyIsNamedUnlessClamped) {
  ReplaceTable("UpgradeFuels", "id,Hp \n 0,100 \n 1,150");
  EXPECT_THAT([] { UpgradeFuelSheet::Get(7); }, ThrowsMessage<std::out_of_range>(HasSubstr("key 7")));
  // Key 7 falls back to the last row, 1, and key -1 to the first, 0.
  EXPECT_EQ(UpgradeFuelSheet::GetClamped(7).Hp, 150);
  EXPECT_EQ(UpgradeFuelSheet::GetClamped(-1).Hp, 100);
}

TEST_F(TablesTest, TheContentCheckFindsEachKindOfMistake) {
  const std::array<const char*, 3> cases[] = {
      {"PvPChestInfos", "id,gold,gem,modul\n0,1,1,1", "PvPChestInfos.csv:2: unknown field 'modul'"},
      {"PvPBonusTrophys", "id,bonus\n0,1", "the column 'deviationRange' is missing"},
      {"AssaultDifficultys", "id,wave,multiplier\n0,1,1\n1,1.5,1", "AssaultDifficultys.csv:3: "},
      {"InterceptDifficultys", "id,multiplier\n0,1\n0,2", "InterceptDifficultys.csv:3: duplicate key 0"},
      {"StarChestRewards", "id_item,goldNumber,gem,module\n0,1,1,1\n2,1,1,1", "no row has key 1"},
  };
  for (const auto& [table, csv, message] : cases) {
    AddFile(fmt::format("tables/{}.csv", table), csv);
    ExpectError(message);
  }
  // A single pass has to report all five mistakes.
  Deserializer::Check({});
}
