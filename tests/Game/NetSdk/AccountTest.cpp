#include "Game/NetSdk/Account/AccountManager.h"
#include "Game/NetSdk/Account/DictExt.h"
#include "Platform/Storage/SaveStore.h"
#include "Support/GameTest.h"

namespace {

class AccountTest : public GameTest {};

// The store can lose the sequence number while updates are still waiting for the server, as when its file is broken.
TEST_F(AccountTest, ALostSequenceGoesOnAfterThePendingUpdates) {
  ASSERT_TRUE(Platform::SaveStore::Save(DictExt::kSaveKey, DictExt::Map{{2, "end_game"}, {3, "change_name"}}));
  AccountManager& account = AccountManager::Instance();
  account.UpdateToServer("upgrade", true);
  EXPECT_EQ(account.GetWhatChangedString(), "{2:end_game}{3:change_name}{4:upgrade}");
  EXPECT_EQ(account.Sequence(), 4);
}

// Offline nothing takes an update off the list, and a player may stay offline for thousands of levels.
TEST_F(AccountTest, OnlyTheLatestHundredUpdatesWaitForTheServer) {
  AccountManager& account = AccountManager::Instance();
  for (int update = 0; update < 250; ++update)
    account.UpdateToServer(update % 6 ? "pause_application" : "end_game", true);
  EXPECT_EQ(account.Sequence(), 251);
  const DictExt::Map& pending = account.DictWhatChanged();
  ASSERT_EQ(pending.size(), 100u);
  EXPECT_EQ(pending.begin()->first, 152);
  EXPECT_EQ(pending.rbegin()->first, 251);
  EXPECT_EQ(Platform::SaveStore::Find<DictExt::Map>(DictExt::kSaveKey), pending);
  EXPECT_TRUE(account.GetWhatChangedString().starts_with("{152:end_game}{153:pause_application}"));
}

}  // namespace
