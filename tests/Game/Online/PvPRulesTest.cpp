/*
 * Checks the rules of the online match as plain functions, with numbers in and a value or text
 * out, and without loading a scene. The fixture loads the game's tables first, and two tests
 * replace a table with a small one so that their numbers can be followed by hand. The wave tests
 * set static fields of the wave cache before they call it, so each case has to set all that it
 * depends on.
 */
#include "Game/Online/PvP/BattleSquadSelection.h"
#include "Game/Online/PvP/PVPSingleton.h"
#include "Game/Online/PvP/PVPWaveCache.h"
#include "Game/Online/PvP/PvPMainUI.h"
#include "Game/Online/PvP/ScoreManagerPVP.h"
#include "Game/Online/PvP/UIManagerPVP.h"
#include "Support/GameTest.h"

namespace {

class PvPRulesTest : public GameTest {
 protected:
  PvPRulesTest() { LoadTables(); }
};

// Both ends of a step belong to it: 299 is still index 2 and 300 is already index 3. Totals below
// zero count as the first step.
TEST_F(PvPRulesTest, TrophiesPlaceAPlayerInALeagueStep) {
  const struct {
    int trophy, index;
    const char* name;
  } cases[] = {
      {-20, 0, "Bronze I"},   {0, 0, "Bronze I"},   {99, 0, "Bronze I"},   {100, 1, "Bronze II"},
      {299, 2, "Bronze III"}, {300, 3, "Silver I"}, {3000, 15, "Marshal"}, {5000, 17, "Marshal"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.trophy);
    EXPECT_EQ(PVPSingleton::GetIndexRank(each.trophy), each.index);
    EXPECT_EQ(PVPSingleton::GetRankNameByTrophy(each.trophy), each.name);
  }
  // The last league has no tiers.
  for (const int index : {15, 16, 17}) EXPECT_EQ(PVPSingleton::GetRankNameByRankIndex(index), "Marshal");

  // Trophies past every step fall back to the first.
  ReplaceTable("PvPRankBases", "id,minTrophy,maxTrophy \n 0,0,99 \n 1,100,199");
  EXPECT_EQ(PVPSingleton::GetIndexRank(500), 0);
}

// Draws count as matches played, so 1 win, 1 loss and 1 draw give 33.33%. No matches at all give
// 0.00% and not a division by zero.
TEST_F(PvPRulesTest, TheWinRateHasTwoDecimalsUntilItIsWhole) {
  EXPECT_EQ(PVPSingleton::GetWinRate(0, 0, 0), "0.00%");
  EXPECT_EQ(PVPSingleton::GetWinRate(3, 1, 0), "75.00%");
  EXPECT_EQ(PVPSingleton::GetWinRate(1, 1, 1), "33.33%");
  EXPECT_EQ(PVPSingleton::GetWinRate(5, 0, 0), "100%");
}

TEST_F(PvPRulesTest, TheBonusGrowsWithTheScoreGapUpToTheBase) {
  ReplaceTable("PvPBonusTrophys", "id,deviationRange,bonus \n 0,25,0 \n 1,25,3 \n 2,25,6 \n 3,25,9 \n 4,25,12");
  EXPECT_EQ(PVPSingleton::GetDeviationBonus(0, 400), 0);
  EXPECT_EQ(PVPSingleton::GetDeviationBonus(199, 400), 3);  // 49.75 % falls in the second bucket
  // 300 of 400 is exactly 75 %, and a bucket starts at its lower edge, so this is the fourth one
  // (75 to 100) with its bonus of 9.
  EXPECT_EQ(PVPSingleton::GetDeviationBonus(300, 400), 9);
  EXPECT_EQ(PVPSingleton::GetDeviationBonus(5000, 400), 12);  // a gap past the base counts as the base
}

// A half that is not a number falls back alone, to 1 for the main aircraft or 0 for the backup. A
// number out of range drops the whole pair, even if the other half is good. With 10 aircraft, 9 is
// the last valid index.
TEST_F(PvPRulesTest, AStoredSquadFallsBackWhenItCannotBeFlown) {
  constexpr int kAircraft = 10;
  const struct {
    const char* stored;
    std::pair<int, int> squad;
  } cases[] = {
      {"1_0", {1, 0}},
      {"3_x", {3, 0}},
      {"x_4", {1, 4}},
      {"5_9", {5, 9}},
      // No underscore, or too many: the default squad and a warning.
      {"12", {1, 0}},
      {"1_2_3", {1, 0}},
      // An aircraft this build does not offer.
      {"3_42", {1, 0}},
      {"-1_2", {1, 0}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.stored);
    EXPECT_EQ(BattleSquadSelection::ParseSquad(each.stored, kAircraft), each.squad);
  }
}

TEST_F(PvPRulesTest, WavesGetTougherInTheOrderTheServerSet) {
  const auto sequence = [](int strong, int weak, int base, int offset) {
    PVPWaveCache::StrongerIndex = strong;
    PVPWaveCache::WeakerIndex = weak;
    PVPWaveCache::BaseOffset = base;
    PVPWaveCache::Offset = offset;
    std::vector<int> indices;
    int last = 0;
    // The level announces -1 before its first wave, then the index of each wave that ends.
    for (int ended = -1; ended < 5; ++ended) indices.push_back(last = PVPWaveCache::DifficultyIndex(ended, last));
    return indices;
  };
  // Weaker plus base gives 2 + 1 = 3 twice, the middle 3.5 rounds up to 4 and gives 5, stronger
  // gives 5 + 1 = 6, and from there each wave adds the offset to the last index.
  EXPECT_EQ(sequence(5, 2, 1, 1), (std::vector<int>{3, 3, 5, 6, 7, 8}));
  EXPECT_EQ(sequence(4, 1, 0, 2)[2], 3);  // the middle of an odd sum is rounded up
  // The base of -5 takes the first four below zero, where they are held at 0; the offset then
  // counts up from that 0.
  EXPECT_EQ(sequence(2, 1, -5, 1), (std::vector<int>{0, 0, 0, 0, 1, 2}));
}

TEST_F(PvPRulesTest, TemplatePositionsFollowTheServerAndStayInTheList) {
  PVPWaveCache cache;
  cache.listWaves.resize(3);
  PVPWaveCache::ListRandom.reset();
  EXPECT_EQ(cache.TemplateAt(2), 2);
  PVPWaveCache::ListRandom = std::vector<int>{2, 0, 1};
  EXPECT_EQ(cache.TemplateAt(0), 2);
  EXPECT_EQ(cache.TemplateAt(1), 0);
  // A template this build lacks, or a list too short, falls back to the position.
  PVPWaveCache::ListRandom = std::vector<int>{7, -1};
  EXPECT_EQ(cache.TemplateAt(0), 0);
  EXPECT_EQ(cache.TemplateAt(1), 1);
  EXPECT_EQ(cache.TemplateAt(2), 2);
}

// The player's part of both scores, held between 0.2 and 0.8: 300 of 400 is 0.75, but 1 of 1 is
// cut to 0.8.
TEST_F(PvPRulesTest, TheTugBarKeepsBothSidesInSight) {
  const struct {
    int player, opponent;
    float share;
  } cases[] = {{0, 0, 0.2f}, {1, 0, 0.8f}, {50, 50, 0.5f}, {900, 100, 0.8f}, {100, 900, 0.2f}, {300, 100, 0.75f}};
  for (const auto& each : cases) EXPECT_FLOAT_EQ(ScoreManagerPVP::Share(each.player, each.opponent), each.share);
}

TEST_F(PvPRulesTest, TheClockShowsWholeMinutesAndSeconds) {
  EXPECT_EQ(UIManagerPVP::ClockText(90), "01:30");
  // Part seconds are cut off, not rounded up.
  EXPECT_EQ(UIManagerPVP::ClockText(59.9f), "00:59");
  EXPECT_EQ(UIManagerPVP::ClockText(0), "00:00");
  EXPECT_EQ(UIManagerPVP::ClockText(-3), "00:00");
}

TEST_F(PvPRulesTest, ChestSlotsOpenForTheChestsAlreadyTaken) {
  using Slots = std::vector<bool>;
  EXPECT_EQ(PvPMainUI::OpenedSlots(5, 5), Slots(5, false));
  // Two of five chests are taken, so the first two slots are open. A remainder below 0 or above 5
  // counts as 0 or 5.
  EXPECT_EQ(PvPMainUI::OpenedSlots(5, 3), (Slots{true, true, false, false, false}));
  EXPECT_EQ(PvPMainUI::OpenedSlots(5, 0), Slots(5, true));
  EXPECT_EQ(PvPMainUI::OpenedSlots(5, -2), Slots(5, true));
  EXPECT_EQ(PvPMainUI::OpenedSlots(5, 9), Slots(5, false));
}

}  // namespace
