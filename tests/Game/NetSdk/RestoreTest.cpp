/*
 * Takes account data out of the local stores, changes it and puts it back through AccountManager,
 * then checks that odd values are brought into range. The last test sends a whole account through
 * the test server instead: a child process plays in another data folder and uploads, and the
 * parent, with an empty folder and the same device id, gets the progress back on connecting.
 */
#include "Game/Ext/ExtAccountManager.h"
#include "Game/Foundation/Data/AirCraftHandler.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Foundation/Data/UpgradePlayer.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Menu/Hangar/DataUpgradeAdvanced.h"
#include "Game/NetSdk/Account/AccountManager.h"
#include "Game/NetSdk/Wire/DictionaryUtils.h"
#include "Platform/Storage/DataFolder.h"
#include "Support/PeerTest.h"
#include "Support/Tables.h"

using namespace BrimwellTarnel::Network;
using namespace Vuzad::Data;

using RestoreTest = GameTest;

TEST_F(RestoreTest, WorksOnTheStoresAloneAndStopsAtAShortLevelText) {
  LoadTables();
  GameUnit::SetMedal(500);
  AccountData account = AccountManager::Instance().GetAccountData();
  ExtClientData& game = *account.clientData->extClientData;
  EXPECT_EQ(std::tuple(game.player->gold, game.player->dogtag, game.player->totalMedal), std::tuple(1000, 150, 450));
  EXPECT_TRUE(game.profile->playerAircafts.value().empty());

  game.player->gem = 12;
  // Of the two values out of range, 99 comes back as 35 and -5 as 0, while the 7 is kept.
  game.profile->playerAircafts->assign(12, PlayerAircraft(true, 3, true, 4, 99, -5, 7));
  // The x is read as 0, giving 7_2_1_0. The text 5_1 has too few results and ends the reading of
  // levels, so level 9 behind it keeps 9_0_0_0.
  game.lvProgress->levelProgress = {"abc_1_1_1", "7_2_1_x", "5_1", "9_1_1_1"};
  ExpectError("too few results for level 5");
  AccountManager::Instance().SetAccountData(account);

  EXPECT_EQ(GameUnit::Instance()->GemNumber(), 12);
  EXPECT_EQ(ClientDataCache::First_Time_Free_Gems(), 1);
  // Called for its effect alone: the handler must exist before the aircraft are read from the
  // profile.
  AirCraftHandler::Instance();
  EXPECT_EQ(TesNet::DictionaryUtils::encode(PlayerProfile::GetCurProfile().playerAircafts->at(9)),
            TesNet::DictionaryUtils::encode(PlayerAircraft(true, 3, true, 4, 35, 0, 7)));
  for (const auto& [level, text] : {std::pair(1, "1_1_1_1"), {7, "7_2_1_0"}, {9, "9_0_0_0"}}) {
    EXPECT_EQ(PlayerLevelProgress::GetLvConfig(level), text);
  }
}

TEST_F(RestoreTest, AdvancedWeaponLevelsAreKeptWithinTheirTables) {
  LoadTables();
  AccountData account = AccountManager::Instance().GetAccountData();
  PlayerProfile& profile = *account.clientData->extClientData->profile;
  // A table of n levels has the indices 0 to n - 1, so the count itself, used for the rocket
  // below, is the first value too high. The flame level 2 is valid and must pass unchanged.
  profile.lvFocusWeapon = std::numeric_limits<int>::max();
  profile.lvSpreadWeapon = -3;
  profile.lvFlameWeapon = 2;
  profile.lvRocketWeapon = DataUpgradeAdvanced::GetLevelCountUpgrade(AdvancedKind::Rocket);
  AccountManager::Instance().SetAccountData(account);

  const int lastFocus = DataUpgradeAdvanced::GetLevelCountUpgrade(AdvancedKind::Focus) - 1;
  const int lastRocket = DataUpgradeAdvanced::GetLevelCountUpgrade(AdvancedKind::Rocket) - 1;
  for (const auto& [weapon, level] : {std::pair(AdvancedKind::Focus, lastFocus),
                                      {AdvancedKind::Spread, 0},
                                      {AdvancedKind::Flame, 2},
                                      {AdvancedKind::Rocket, lastRocket}}) {
    EXPECT_EQ(DataUpgradeAdvanced::GetLevelDataUpgrade(weapon), level) << static_cast<int>(weapon);
  }
  // The price is looked up by the stored level, so a level beyond the table would show here too.
  EXPECT_EQ(DataUpgradeAdvanced::GetModulePriceFromCurrentLevel(AdvancedKind::Focus),
            DataUpgradeAdvanced::GetModulePriceFromLevel(AdvancedKind::Focus, lastFocus));
}

using AccountTransferTest = PeerTest;

TEST_F(AccountTransferTest, AnAccountSentFromOneFolderIsRestoredIntoAnEmptyOne) {
  LoadTables();
  // Both sides use the same device id, which ties the second installation to the account of the
  // first.
  const auto installation = [] {
    AccountManager::Instance().SetDeviceId("phone");
    GameUnit::Instance();
    return AirCraftHandler::Instance();
  };
  // Runs in the child process of the death test, so neither its singletons nor its open folder
  // affect the parent.
  const auto playElsewhere = [&] {
    Platform::DataFolder::Open(TempFolder() / "other");
    installation()->UnlockAirCraft(AirCraftKind::Xp55);
    AirCraftHandler::Instance()->UnlockWingmanKind(AirCraftKind::Xp55);
    GameUnit::Instance()->AddGem(77);
    UpgradePlayer::SaveUpgrade(4, UpgradeKind::Fuel, 13);
    DataUpgradeAdvanced::SaveLevelDataUpgrade(AdvancedKind::Flame, 3);
    ClientDataCache::SetLevelStarCountXY(12, 1, 111);
    GoOnline();
    // Failed expectations in the child are not seen by the parent, so they are handed over as the
    // exit code. Using _exit leaves at once, without running the destructors of the copied test
    // state.
    _exit(HasFailure());
  };
  EXPECT_EXIT(playElsewhere(), testing::ExitedWithCode(0), "");

  const auto hangar = installation();
  // Shows that the parent starts without the aircraft, so that the unlock seen after going online
  // must come from the server. Xp55 has index 4.
  EXPECT_FALSE(hangar->IsUnlockAircraftAt(4));
  GoOnline();
  EXPECT_EQ(GameUnit::Instance()->GemNumber(), 77);
  EXPECT_TRUE(hangar->IsUnlockAircraftAt(4) && hangar->IsWingmanUnlockAtIndex(4));
  EXPECT_EQ(UpgradePlayer::GetLevelUpgradeKindWithAircraft(AirCraftKind::Xp55, UpgradeKind::Fuel), 13);
  EXPECT_EQ(DataUpgradeAdvanced::GetLevelDataUpgrade(AdvancedKind::Flame), 3);
  EXPECT_EQ(ClientDataCache::GetLevelStarCountXY(12, 1), 111);
}
