/*
 * Checks how the online country and scores are stored: reading the country moves it to the newer
 * store, scores overwrite one another, and a score changed behind AntiCheat reads as 0.
 */
#include "Game/Ext/OnlineCache.h"
#include "Game/Foundation/Saves/AntiCheat.h"
#include "Game/Foundation/Saves/ConvertPlayerPrefToSaveGame.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Storage/SaveStore.h"
#include "Support/GameTest.h"

namespace {

using OnlineCacheTest = GameTest;

TEST_F(OnlineCacheTest, ACountryMovesOutOfTheOlderStoreAndScoresAreStoredAsGiven) {
  Platform::Preferences::SetString(OnlineCache::ONLINE_COUNTRY, "SE");
  // The read itself does the move, so it has to come before the two checks on the stores.
  EXPECT_EQ(OnlineCache::Country(), "SE");
  EXPECT_TRUE(Platform::SaveStore::Exists(OnlineCache::ONLINE_COUNTRY));
  EXPECT_FALSE(Platform::Preferences::HasKey(OnlineCache::ONLINE_COUNTRY));

  // The best score is the caller's business: a lower one is stored too.
  OnlineCache::SetEndlessScore(10);
  OnlineCache::SetEndlessScore(4);
  OnlineCache::SetInterceptScore(900);
  // Reopening makes the checks below read what was really saved.
  ReopenStores();
  EXPECT_EQ(ConvertPlayerPrefToSaveGame::GetInt(OnlineCache::ONLINE_ASSAULT, true), 4);
  EXPECT_EQ(AntiCheat::GetInt(OnlineCache::ONLINE_INTERCEPT), 900);
}

TEST_F(OnlineCacheTest, AScoreEditedOutsideTheGameReadsAsZero) {
  AntiCheat::SetInt(OnlineCache::ONLINE_SCORELOCAL, 70);
  // Writes past AntiCheat::SetInt, so 7000 no longer agrees with what was recorded for 70.
  Platform::SaveStore::Save(OnlineCache::ONLINE_SCORELOCAL, 7000);
  ReopenStores();
  EXPECT_EQ(OnlineCache::ScoreLocal(), 0);
  EXPECT_TRUE(Logged("Hacked"));
}

}  // namespace
