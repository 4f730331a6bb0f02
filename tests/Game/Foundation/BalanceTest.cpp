/*
 * Plays a saving player through the shipped tables and checks that the tables agree with one
 * another. Pilot holds the purse and three upgrade tracks; for each level the test buys what it
 * can, measures the fight, then collects the pay, so a level is met with the income of earlier
 * ones. The last two tests read the sheets directly.
 */
#include "Game/Foundation/Tables/AircraftSheets.h"
#include "Game/Foundation/Tables/BattleSheets.h"
#include "Game/Foundation/Tables/OnlineSheets.h"
#include "Support/EngineTest.h"
#include "Support/Tables.h"

// These hold the shipped tables to what docs/balance.md promises.
namespace {

constexpr int kLevelsPerAircraft = 36;

class BalanceTest : public EngineTest {
 protected:
  BalanceTest() { LoadTables(); }
};

/// A player of the first aircraft who clears Normal once, and has no income but its coins and first-clear rewards.
struct Pilot {
  // Levels share a row in fives: 1 to 5 read row 0 and 46 to 50 read row 9.
  static float Zone(int level) { return EnemyUpgradeSheet::Get((level - 1) / 5).normalhpPower; }

  float SecondsToKillBoss(int level) const {
    return 7000 * Zone(level) / static_cast<float>(UpgradeBulletDamageSheet::Get(gun).dps);
  }
  float HitsToGoDown(int level) const {
    return static_cast<float>(UpgradeFuelSheet::Get(hull).Hp) / (12 * Zone(level));
  }

  void Collect(int level) {
    const auto& reward = RewardWhenCompleteMissionSheet::Get(level - 1);
    gold += reward.normal_gold + 150 + 2 * level;
    gems += reward.normal_gem;
  }

  /// Keeps the three tracks level.
  bool BuyNext() {
    // Gun, hull and wingman take turns: from 0, 0, 0 each reaches 1 before the gun goes to 2. A
    // track that cannot be paid for ends the round, and the money is kept for it.
    if (gun <= wingman)
      return Buy(gun, UpgradeBulletDamageSheet::Get(gun).gold, UpgradeBulletDamageSheet::Get(gun).Gem);
    if (hull <= wingman) return Buy(hull, UpgradeFuelSheet::Get(hull).gold, UpgradeFuelSheet::Get(hull).gem);
    return Buy(wingman, UpgradeWingManSheet::Get(wingman).gold, UpgradeWingManSheet::Get(wingman).gem);
  }

  bool Buy(int& track, int goldPrice, int gemPrice) {
    // Level 35 has no next one, and the false ends the caller's loop.
    if (track == kLevelsPerAircraft - 1 || gold < goldPrice || gems < gemPrice) return false;
    gold -= goldPrice;
    gems -= gemPrice;
    ++track;
    return true;
  }

  int gold = 1000;
  // Starts in debt for the first wingman. While gems is below 0, Buy refuses even a price of 0
  // gems.
  int gems = -WingmanInfoSheet::Get(0).gemToBuy;
  int gun = 0;
  int hull = 0;
  int wingman = 0;
};

}  // namespace

TEST_F(BalanceTest, SpendingWhatTheBattlesPayKeepsUpWithNormal) {
  Pilot pilot;
  for (int level = 1; level <= 50; ++level) {
    while (pilot.BuyNext()) continue;
    EXPECT_LT(pilot.SecondsToKillBoss(level), 45) << "level " << level;
    EXPECT_GT(pilot.HitsToGoDown(level), 7) << "level " << level;
    pilot.Collect(level);
  }
  EXPECT_LT(pilot.gun, kLevelsPerAircraft - 1) << "something is left to buy for Hard";
}

TEST_F(BalanceTest, NeverUpgradingDoesNot) {
  EXPECT_GT(Pilot().SecondsToKillBoss(40), 150);
  EXPECT_LT(Pilot().HitsToGoDown(40), 2);
}

TEST_F(BalanceTest, EveryUpgradeGivesMoreAndIsPricedInTheCurrencyThatTheHangarAsks) {
  ASSERT_EQ(UpgradeBulletDamageSheet::Count(), AirCraftInfoSheet::Count() * kLevelsPerAircraft);
  for (const auto& [id, gun] : UpgradeBulletDamageSheet::GetDictionary()) {
    SCOPED_TRACE(id);
    const auto& hull = UpgradeFuelSheet::Get(id);
    const auto& wingman = UpgradeWingManSheet::Get(id);
    EXPECT_EQ(id, gun.id_plane * kLevelsPerAircraft + gun.level);
    // Here id + 1 would be the next aircraft's first level.
    if (gun.level == kLevelsPerAircraft - 1) continue;
    EXPECT_GT(UpgradeBulletDamageSheet::Get(id + 1).baseBullet, gun.baseBullet);
    EXPECT_GT(UpgradeFuelSheet::Get(id + 1).Hp, hull.Hp);
    EXPECT_GT(UpgradeWingManSheet::Get(id + 1).bulletNumber, wingman.bulletNumber);
    // Steps from levels 5, 11, 17, 23 and 29 raise the rank and cost gems, the others gold; a
    // minimum above 0 means that all three tracks have a price.
    const bool ranksUp = gun.level % 6 == 5;
    EXPECT_GT(ranksUp ? std::min({gun.Gem, hull.gem, wingman.gem}) : std::min({gun.gold, hull.gold, wingman.gold}), 0);
  }
}

TEST_F(BalanceTest, TheLeaguesLeaveNoTrophyCountOut) {
  for (int league = 1; league < 18; ++league) {
    // Allows no gap and no overlap: a league that ends at 99 is followed by one that starts at
    // 100.
    EXPECT_EQ(PvPRankBaseSheet::Get(league).minTrophy, PvPRankBaseSheet::Get(league - 1).maxTrophy + 1);
  }
}
