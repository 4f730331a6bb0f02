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

}  // namespace
