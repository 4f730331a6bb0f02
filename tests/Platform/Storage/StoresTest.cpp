#include <csignal>
#include <fstream>
#include <set>

#include <sys/resource.h>

#include "Engine/Application.h"
#include "Engine/Core/Schema.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/KeyFiles.h"
#include "Support/GameTest.h"

using namespace Engine;
using namespace Platform;
namespace fs = std::filesystem;

namespace {

struct Voyage {
  static void Describe(Schema<Voyage>& schema) {
    schema.Field("stops", &Voyage::stops);
    schema.Field("start", &Voyage::start);
  }

  std::vector<int> stops;
  DateTime start;
};

class StoresTest : public GameTest {
 protected:
  static std::string SaveFile(std::string_view key) { return DataFolder::SaveFiles().PathOf(key); }
  static std::string PreferenceOnDisk(std::string_view key) {
    return Files::Read(DataFolder::PreferenceFiles().PathOf(key)).value_or("absent");
  }
};

}  // namespace

TEST_F(StoresTest, RecordsComeBackFromDiskEvenWithFieldsOfAnotherVersion) {
  SaveStore::Save("trip", Voyage{{3, 1}, Clock::Now()});
  Files::Write(SaveFile("newer"), R"({"stops":[9],"captain":"Ada"})");
  ReopenStores();
  EXPECT_THAT(SaveStore::Load<Voyage>("trip").stops, testing::ElementsAre(3, 1));
  EXPECT_EQ(SaveStore::Load<Voyage>("trip").start, Clock::Now());
  EXPECT_THAT(SaveStore::Load<Voyage>("newer").stops, testing::ElementsAre(9));
}

TEST_F(StoresTest, EveryKeyGetsAnOwnerOnlyFileOfItsOwnInsideTheFolder) {
  const std::string longKey(4000, '/');
  const std::vector<std::string> keys = {"",    ".",     "..",          "../../out",   "/etc/out",
                                         "a/b", "a%2Fb", longKey + "1", longKey + "2", std::string("a\0b", 3)};
  for (const std::string& key : keys) EXPECT_TRUE(SaveStore::Save(key, key));
  ReopenStores();
  for (const std::string& key : keys) EXPECT_EQ(SaveStore::Find<std::string>(key), key);

  for (const auto& entry : fs::recursive_directory_iterator(DataFolder())) {
    EXPECT_EQ(entry.status().permissions() & ~fs::perms::owner_all, fs::perms::none) << entry;
    EXPECT_TRUE(entry.is_directory() || entry.path().parent_path() == DataFolder() / "saves") << entry;
  }
}

TEST_F(StoresTest, AnUnchangedValueIsNotWrittenAgain) {
  SaveStore::Save("gold", 5);
  fs::create_hard_link(SaveFile("gold"), TempFolder() / "first");
  ReopenStores();
  SaveStore::Save("gold", 5);
  EXPECT_TRUE(fs::equivalent(SaveFile("gold"), TempFolder() / "first"));
}

TEST_F(StoresTest, AnUnreadableEntryIsSetAsideAndTheOthersSurvive) {
  SaveStore::Save("whole", 1);
  SaveStore::Save("mistyped", "many");
  std::ofstream(SaveFile("torn")) << "{\"sto";
  ReopenStores();

  EXPECT_FALSE(SaveStore::Exists("torn"));
  EXPECT_EQ(SaveStore::Load("mistyped", 7), 7);
  EXPECT_FALSE(SaveStore::Exists("mistyped"));
  EXPECT_EQ(SaveStore::Load("whole", 7), 1);
  EXPECT_EQ(Files::Read(SaveFile("torn") + ".unreadable"), "{\"sto");
  EXPECT_TRUE(Logged("torn.json is unreadable"));
}

TEST_F(StoresTest, AWriteThatRunsOutOfSpaceLeavesTheOldValueWhole) {
  SaveStore::Save("name", "old");
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit tiny{4, usual.rlim_max};
  setrlimit(RLIMIT_FSIZE, &tiny);
  const bool saved = SaveStore::Save("name", "a longer one");
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_FALSE(saved);
  EXPECT_TRUE(Logged("Could not write"));
  EXPECT_EQ(SaveStore::Load<std::string>("name"), "old");
  EXPECT_EQ(Files::Read(SaveFile("name")), "\"old\"");
}

TEST_F(StoresTest, ASecondGameIsRefusedTheFolder) {
  const auto secondGame = [this] {
    try {
      ReopenStores();
    } catch (const std::runtime_error& error) {
      std::fputs(error.what(), stderr);
      _exit(1);
    }
  };
  EXPECT_EXIT(secondGame(), testing::ExitedWithCode(1), "Another game is already running");
}

TEST_F(StoresTest, APreferenceThatChangesEveryFrameIsWrittenOnceASecond) {
  std::set<std::string> written;
  for (int frame = 1; frame <= 180; ++frame) {
    RunFrames();
    Preferences::SetInt("tick", frame);
    ASSERT_EQ(Preferences::GetInt("tick"), frame);
    ASSERT_GE(std::stoi(PreferenceOnDisk("tick")), frame - 61);
    written.insert(PreferenceOnDisk("tick"));
  }
  EXPECT_LE(written.size(), 4);
}

TEST_F(StoresTest, AWaitingPreferenceIsWrittenAtSceneChangePauseAndQuit) {
  const std::function<void()> occasions[] = {[this] { LoadSceneText("children: []"); }, [] { Suspend(0); },
                                             Application::Shutdown};
  RunFrames();
  int value = 0;
  Preferences::SetInt("tick", value);
  for (const auto& occasion : occasions) {
    Preferences::SetInt("tick", ++value);
    EXPECT_EQ(PreferenceOnDisk("tick"), std::to_string(value - 1));
    occasion();
    EXPECT_EQ(PreferenceOnDisk("tick"), std::to_string(value));
  }

  Preferences::SetInt("tick", 99);
  Preferences::DeleteKey("tick");
  Preferences::Flush();
  EXPECT_EQ(PreferenceOnDisk("tick"), "absent");
}
