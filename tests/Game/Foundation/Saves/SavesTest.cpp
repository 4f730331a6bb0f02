/*
 * Tests the three layers that hold progress: AntiCheat, which keeps a checksum beside a value; the
 * migration, which moves old preferences into the save store; and ClientDataCache, which caches
 * results on top of both. Tests write to one layer and read through another, which shows where a
 * value really lives. Blocked writes and direct edits then show what each layer does when its data
 * fails it.
 */
#include "Game/Foundation/Saves/AntiCheat.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Foundation/Saves/ConvertPlayerPrefToSaveGame.h"
#include "Game/Menu/ShowPopUpChoose.h"
#include "Platform/Settings.h"
#include "Support/GameTest.h"

using namespace Platform;
namespace Migrated = ConvertPlayerPrefToSaveGame;

class SavesTest : public GameTest {
 protected:
  /// A folder in the place of the temporary file makes every write of the key fail.
  void BlockWritesOf(const std::string& key) const {
    std::filesystem::create_directory(DataFolder() / "saves" / (key + ".json.tmp"));
  }
};

TEST_F(SavesTest, TheChecksumIsTheDashedDigestOfKeySaltAndValue) {
  Settings::Set("save.salt", "nineteen-characters");
  // The key has a letter outside ASCII and the value is negative, so the digest also fixes how
  // both are turned into bytes. Any change here would make existing saves fail their check.
  EXPECT_EQ(AntiCheat::md5("café", -1), "0A-4E-7D-0C-0A-14-10-BE-28-E9-B6-7D-A1-C9-F8-2A");
}

TEST_F(SavesTest, OnlyASaltOfNineteenAsciiCharactersIsTaken) {
  EXPECT_NO_THROW(AntiCheat::CheckSalt());  // the built-in one
  for (const char* salt : {"nineteen-characters", "0123456789012345678"}) {
    Settings::Set("save.salt", salt);
    EXPECT_NO_THROW(AntiCheat::CheckSalt()) << salt;
  }
  // The last salt is 19 bytes long but only 18 characters, as its accented letter takes two bytes,
  // so a check of the byte length alone would accept it.
  for (const char* salt : {"", "short", "nineteen-characters!", "nineteen-charact\xC3\xA9r"}) {
    Settings::Set("save.salt", salt);
    EXPECT_THROW(AntiCheat::CheckSalt(), std::runtime_error) << salt;
  }
}

TEST_F(SavesTest, AnEditedValueReadsAsZeroAndIsNotRepaired) {
  // The default is for a missing key and is not stored. An edited value gives 0 instead, whatever
  // default is passed.
  EXPECT_EQ(AntiCheat::GetInt("Gem", 5), 5);
  EXPECT_FALSE(SaveStore::Exists("Gem"));
  AntiCheat::SetInt("Gem", 7);
  EXPECT_EQ(AntiCheat::GetInt("Gem", 5), 7);

  SaveStore::Save("Gem", 8);
  EXPECT_EQ(AntiCheat::GetInt("Gem", 5), 0);
  EXPECT_TRUE(Logged("Hacked"));
  EXPECT_EQ(SaveStore::Load<int>("Gem"), 8);
  EXPECT_EQ(AntiCheat::GetInt("Gem", 5), 0);

  SaveStore::Delete("CHECKSUMGem");
  // Without a checksum the value is taken as it stands, and the read writes a new checksum for it.
  EXPECT_EQ(AntiCheat::GetInt("Gem", 5), 8);
  EXPECT_EQ(SaveStore::Load<std::string>("CHECKSUMGem"), AntiCheat::md5("Gem", 8));
}

TEST_F(SavesTest, AFailedWriteLosesNeitherAGuardedValueNorAMovingPreference) {
  ExpectError("Progress cannot be saved");
  AntiCheat::SetInt("Gem", 7);
  BlockWritesOf("Gem");
  AntiCheat::SetInt("Gem", 9);
  // The game goes on with the value that it could not write yet, and never takes it for tampering.
  EXPECT_EQ(AntiCheat::GetInt("Gem"), 9);
  EXPECT_FALSE(Logged("Hacked"));

  // The preference must not be lost while its new place cannot be written, so the second read
  // still has to find the 4.
  Preferences::SetInt("Star", 4);
  BlockWritesOf("Star");
  EXPECT_EQ(Migrated::GetInt("Star", true), 4);
  EXPECT_EQ(Migrated::GetInt("Star", true), 4);
}

TEST_F(SavesTest, APreferenceWinsOnceOverASaveOfTheSameKey) {
  Preferences::SetInt("count", 4);
  SaveStore::Save("count", 9);
  EXPECT_EQ(Migrated::GetInt("count", false), 4);
  // The first read used up the preference without replacing the save, so the older 9 shows again.
  EXPECT_EQ(Migrated::GetInt("count", false), 9);
}

TEST_F(SavesTest, TextsMoveOverAndDeletingCoversBothStores) {
  Preferences::SetString("day", "Monday");
  EXPECT_TRUE(Migrated::HasKey("day"));
  EXPECT_EQ(Migrated::GetString("day"), "Monday");
  EXPECT_FALSE(Preferences::HasKey("day"));
  EXPECT_EQ(SaveStore::Load<std::string>("day"), "Monday");

  Preferences::SetString("day", "Tuesday");
  // "Monday" is in the save store and "Tuesday" in the preferences at this point; were one left,
  // HasKey would still find the day.
  Migrated::DeleteKey("day");
  EXPECT_FALSE(Migrated::HasKey("day"));
  Migrated::DeleteKey("day");
  EXPECT_TRUE(Logged("Save Game does not have key: day to delete"));

  // The checksum stays behind, and the next guarded write replaces it.
  Migrated::SetInt("Gem", 3, true);
  Migrated::DeleteKey("Gem");
  EXPECT_TRUE(SaveStore::Exists("CHECKSUMGem"));
  Migrated::SetInt("Gem", 4, true);
  EXPECT_EQ(Migrated::GetInt("Gem", true), 4);
  EXPECT_FALSE(Logged("Hacked"));
}

TEST_F(SavesTest, AFreshInstallationReadsTheDefaultsAndWritesNothing) {
  EXPECT_EQ(ClientDataCache::LevelHighestNormalMode(), 1);
  EXPECT_EQ(ClientDataCache::OpenLevelNormal(), 0);
  EXPECT_EQ(ClientDataCache::AssaultRandomAC(), 23);
  EXPECT_EQ(ClientDataCache::CheckRepeating(), -1);
  EXPECT_EQ(ClientDataCache::Special_Event_Name(), "default");
  EXPECT_EQ(ClientDataCache::Special_Event_Expired_Time(), Engine::DateTime());
  EXPECT_TRUE(ClientDataCache::FirstAchievementTut());
  // 1 is already the current value, so setting it must not create a file either.
  ClientDataCache::SetLevelHighestNormalMode(1);
  EXPECT_TRUE(std::filesystem::is_empty(DataFolder() / "saves"));
}

TEST_F(SavesTest, ProgressMovesOverOnFirstReadAndIsThenCached) {
  Preferences::SetInt("LevelHighestNormal", 12);
  EXPECT_EQ(ClientDataCache::LevelHighestNormalMode(), 12);
  EXPECT_FALSE(Preferences::HasKey("LevelHighestNormal"));
  EXPECT_EQ(SaveStore::Load<int>("LevelHighestNormal"), 12);
  EXPECT_EQ(SaveStore::Load<std::string>("CHECKSUMLevelHighestNormal"), AntiCheat::md5("LevelHighestNormal", 12));

  Migrated::DeleteKey("LevelHighestNormal");
  // The stored key is gone, so the 12 can only come from the cache, where difficulty 0 is the
  // normal mode.
  EXPECT_EQ(ClientDataCache::LevelHighest(0), 12);
}

TEST_F(SavesTest, LevelStarsAreKeyedByLevelAndDifficulty) {
  // Levels are padded to three digits, and longer numbers are not cut: 12 becomes 012 and 1000
  // stays. Changing this would lose the stars already stored.
  for (const auto& [level, key] :
       {std::pair(12, "Level.012.0.StarsCount"), {120, "Level.120.0.StarsCount"}, {1000, "Level.1000.0.StarsCount"}})
    EXPECT_EQ(ClientDataCache::GenKeyLevelStarCountXY(level, 0), key);
  EXPECT_EQ(ClientDataCache::GetLastTimeWithId("never written"), "");
  ClientDataCache::SetLevelStarCountXY(7, 2, 110);
  EXPECT_EQ(AntiCheat::GetInt("Level.007.2.StarsCount"), 110);
  ShowPopUpChoose::openLevel = 7;
  ShowPopUpChoose::modePlay = 2;
  // This getter takes its level and difficulty from the popup's static fields, so they are set to
  // match the entry written above.
  EXPECT_EQ(ClientDataCache::LevelStarCountConst(), 110);

  Preferences::SetInt("StarCountNormal", 30);
  Preferences::SetInt("StarCountHard", 5);
  // With no total stored, it is summed from the older counts per difficulty, 30 + 5, and reading
  // it does not store it.
  EXPECT_EQ(ClientDataCache::TotalStarRemaining(), 35);
  EXPECT_FALSE(SaveStore::Exists("LvStarRemaining"));
}
