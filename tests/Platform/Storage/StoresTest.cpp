#include <cerrno>
#include <csignal>
#include <fstream>
#include <set>

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "Engine/Application.h"
#include "Engine/Core/Schema.h"
#include "Engine/Time/Task.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Journal.h"
#include "Platform/Storage/KeyFiles.h"
#include "Platform/Storage/Md5.h"
#include "Platform/Storage/SaveTrouble.h"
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
    const bool journal = entry.path() == DataFolder() / "journal";
    EXPECT_TRUE(entry.is_directory() || journal || entry.path().parent_path() == DataFolder() / "saves") << entry;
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

TEST_F(StoresTest, AWriteThatRunsOutOfSpaceLeavesTheOldValueWholeAndIsTriedAgain) {
  ExpectError("Progress cannot be saved");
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
  EXPECT_TRUE(Logged("Progress cannot be saved"));
  EXPECT_EQ(SaveTrouble::Current(), SaveTrouble::Kind::Full);
  EXPECT_EQ(Files::Read(SaveFile("name")), "\"old\"");
  // The game plays on with what it meant to save, and the next commit writes it.
  EXPECT_EQ(SaveStore::Load<std::string>("name"), "a longer one");
  RunFrames();
  EXPECT_EQ(Files::Read(SaveFile("name")), "\"a longer one\"");
  EXPECT_EQ(SaveTrouble::Current(), std::nullopt);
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

namespace {

/// A journal record as the stores write one.
std::string JournalRecord(const std::string& body) {
  return fmt::format("veldra-journal 1 {} {}\n{}", Md5Hex(body), body.size(), body);
}

/// Ends a child process right after the store's `step`th step, as a kill would: no hook runs, nothing is flushed.
void KillAfterStep(int step) {
  Journal::observer = [step, seen = 0](std::string_view) mutable {
    if (++seen == step) _exit(0);
  };
}

}  // namespace

TEST_F(StoresTest, AFramesWritesToBothStoresLandTogetherWhereverTheProcessIsKilled) {
  SaveStore::Save("gold", 100);
  Preferences::SetInt("cleared", 0);
  RunFrames();
  const auto action = [] {
    SaveStore::Save("gold", 40);
    SaveStore::Save("upgrade", 3);
    Preferences::SetInt("cleared", 1);
  };
  // Three stages, the journal's record and three files: every step of the frame's commit.
  constexpr int kSteps = 7;
  for (int step = 1; step <= kSteps + 1; ++step) {
    SCOPED_TRACE(step);
    SaveStore::Save("gold", 100);
    SaveStore::Delete("upgrade");
    Preferences::SetInt("cleared", 0);
    Preferences::Flush();
    RunFrames();
    // An empty journal, which this process then leaves to the child.
    DataFolder::Writes().Checkpoint();
    const pid_t child = fork();
    if (child == 0) {
      KillAfterStep(step);
      // Inside a frame, as a tap's handler runs.
      DelayedCall(kForever, 0, action);
      RunFrames();
      _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), step <= kSteps ? 0 : 1) << "the commit has " << kSteps << " steps";

    ReopenStores();
    const bool after = SaveStore::Load("gold", 0) == 40;
    EXPECT_EQ(after, step > 3) << "the record is synced at step 4";
    EXPECT_EQ(SaveStore::Load("gold", 0), after ? 40 : 100);
    EXPECT_EQ(SaveStore::Load("upgrade", 0), after ? 3 : 0);
    EXPECT_EQ(Preferences::GetInt("cleared"), after ? 1 : 0);
    EXPECT_EQ(Files::Read((DataFolder() / "journal").string()), "");
  }
}

TEST_F(StoresTest, AJournalRecordThatIsTornOrPointsOutsideTheStoresWritesNothing) {
  SaveStore::Save("gold", 100);
  const std::string journal = (DataFolder() / "journal").string();
  const std::string whole = JournalRecord(R"([["saves/gold.json","40"]])");
  const std::string outside = JournalRecord(R"([["../escaped.json","1"],["saves/gold.json","5"]])");
  const std::string unparsed = JournalRecord(R"([["saves/gold.json","5"],["saves/upgr)");
  // A whole record, then one cut short by a kill, or one that is not the stores': the first lands, the rest does not.
  for (const std::string& second : {outside, unparsed, JournalRecord(R"([["saves/gold.json","5"]])").substr(0, 50)}) {
    SaveStore::Save("gold", 100);
    Files::Write(journal, whole + second);
    ReopenStores();
    EXPECT_EQ(SaveStore::Load("gold", 0), 40);
    EXPECT_FALSE(fs::exists(DataFolder() / "escaped.json"));
    EXPECT_EQ(Files::Read(journal), "");
  }
}

TEST_F(StoresTest, ARecordTornByAKillIsCutAwaySoThatTheNextFollowsTheLastWholeOne) {
  ExpectError("Progress cannot be saved");
  const std::string journal = (DataFolder() / "journal").string();
  const std::string whole = JournalRecord(R"([["saves/gold.json","40"]])");
  Files::Write(journal, whole + JournalRecord(R"([["saves/gold.json","5"]])").substr(0, 50));
  // The disk refuses the replay, so the journal must keep its whole record for later.
  Files::Detail::SetRefusal(ENOSPC);
  ReopenStores();
  Files::Detail::SetRefusal(0);
  EXPECT_EQ(Files::Read(journal), whole);
  EXPECT_EQ(SaveStore::Load("gold", 0), 40);
}

TEST_F(StoresTest, AReplayWhoseSyncFailsKeepsItsRecordForTheSavesThatFollow) {
  const std::string journal = (DataFolder() / "journal").string();
  // The child is the game that finds a record to replay: this process gives it the folder.
  DataFolder::Close();
  Files::Write(journal, JournalRecord(R"([["saves/gold.json","40"]])"));
  const pid_t child = fork();
  if (child == 0) {
    ExpectError("Progress cannot be saved");
    // The replay's file goes in, then the disk refuses the sync that would empty the journal, and takes writes again.
    Journal::observer = [](std::string_view step) {
      if (step == "apply saves/gold.json") Files::Detail::SetRefusal(EIO);
    };
    SaveTrouble::Began.Subscribe(kForever, [](SaveTrouble::Kind) { Files::Detail::SetRefusal(0); });
    ReopenStores();
    // A save that is killed once its record is synced is finished by the next launch.
    Journal::observer = [](std::string_view step) {
      if (step == "journal") _exit(0);
    };
    SaveStore::Save("gold", 7);
    _exit(1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  ReopenStores();
  EXPECT_EQ(SaveStore::Load("gold", 0), 7);
}

TEST_F(StoresTest, AReplayKilledPartWayIsFinishedByTheNextLaunch) {
  const std::string journal = (DataFolder() / "journal").string();
  const std::string record = JournalRecord(R"([["saves/gold.json","40"],["preferences/cleared.json","1"]])");
  // Each file of the replay, and its checkpoint.
  constexpr int kSteps = 3;
  for (int step = 1; step <= kSteps; ++step) {
    SCOPED_TRACE(step);
    SaveStore::Save("gold", 100);
    Preferences::SetInt("cleared", 0);
    // The child is the launch that replays: this process gives it the folder.
    DataFolder::Close();
    Files::Write(journal, record);
    const pid_t child = fork();
    if (child == 0) {
      KillAfterStep(step);
      ReopenStores();
      _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the replay has " << kSteps << " steps";

    ReopenStores();
    EXPECT_EQ(SaveStore::Load("gold", 0), 40);
    EXPECT_EQ(Preferences::GetInt("cleared"), 1);
    EXPECT_EQ(Files::Read(journal), "");
  }
}
