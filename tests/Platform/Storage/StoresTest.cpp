#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <set>

#include <fmt/format.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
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

  /// Launches on a folder that refuses writes, and saves in a frame while it refuses: the player is told, and the save
  /// waits for the folder.
  template <typename Folder>
  void LaunchRefusedAndSave(Folder& folder) {
    ExpectError("Progress cannot be saved");
    folder.Refuse();
    ReopenStores();
    EXPECT_TRUE(SaveTrouble::Current());
    DelayedCall(kForever, 0, [] { SaveStore::Save("upgrade", 3); });
    RunFrames();
    EXPECT_TRUE(SaveTrouble::Current());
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
  // The disk refuses the replay, so the journal must keep its whole record for later, and the next record follows it.
  Files::Detail::SetRefusal(ENOSPC);
  ReopenStores();
  EXPECT_EQ(SaveStore::Load("gold", 0), 40);
  Files::Detail::SetRefusal(0);
  SaveStore::Save("upgrade", 3);
  EXPECT_EQ(Files::Read(journal), whole + JournalRecord(R"([["saves/upgrade.json","3"]])"));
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

namespace {

/// Writes a JSON list of zeros that takes `bytes`, which reads as a value like any other.
void WriteLongList(const std::string& path, size_t bytes) {
  std::string list = "[0";
  while (list.size() + 3 <= bytes) list += ",0";
  std::ofstream(path) << list << std::string(bytes - list.size() - 1, ' ') << "]";
}

}  // namespace

TEST_F(StoresTest, WhatIsNotAWholeFileOfReasonableSizeIsSetAsideWithItsReasonAndTheGameGoesOn) {
  struct Case {
    std::string name;
    std::string file;  // in the data folder
    std::function<void(const std::string&)> plant;
    std::string reason;  // "{}" is the file's size
  };
  const auto fifo = [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); };
  const auto device = [](const std::string& path) { fs::create_symlink("/dev/zero", path); };
  const std::string notAFile = "it is not a regular file";
  const std::vector<Case> cases = {
      {"a FIFO for an entry", "saves/gold.json", fifo, notAFile},
      {"a device for an entry", "preferences/gold.json", device, notAFile},
      {"a FIFO for the journal", "journal", fifo, notAFile},
      {"a device for the journal", "journal", device, notAFile},
      {"a link for the journal", "journal",
       [this](const std::string& path) {
         Files::Write((TempFolder() / "elsewhere").string(), JournalRecord(R"([["saves/gold.json","40"]])"));
         fs::create_symlink(TempFolder() / "elsewhere", path);
       },
       notAFile},
      {"an entry past its bound", "saves/gold.json", [](const std::string& path) { WriteLongList(path, 1 << 21); },
       "it holds {} bytes, more than the 1048576 that an entry may hold"},
      {"a journal past its bound", "journal",
       [](const std::string& path) { Files::Write(path, JournalRecord(std::string(9 << 20, ' ') + "[]")); },
       "it holds {} bytes, more than the 8388608 that the journal may hold"},
  };
  for (const Case& thing : cases) {
    SCOPED_TRACE(thing.name);
    const std::string path = (DataFolder() / thing.file).string();
    DataFolder::Close();
    fs::remove(path);
    fs::remove(path + ".unreadable");
    thing.plant(path);
    const std::string reason =
        fmt::format(fmt::runtime(thing.reason), fs::is_regular_file(path) ? fs::file_size(path) : 0);
    ReopenStores();

    EXPECT_FALSE(SaveStore::Exists("gold"));
    EXPECT_FALSE(Preferences::HasKey("gold"));
    EXPECT_TRUE(Logged(fmt::format("{} is unreadable ({}) and is set aside", path, reason)));
    EXPECT_TRUE(fs::exists(fs::symlink_status(path + ".unreadable")));
    // The stores work on: the journal is a fresh one, and a save lands.
    EXPECT_TRUE(SaveStore::Save("gold", 5));
    ReopenStores();
    EXPECT_EQ(SaveStore::Load("gold", 0), 5);
    SaveStore::Delete("gold");
  }
}

TEST_F(StoresTest, WhatLiesAtTheNameThatAnEntryIsWrittenToFirstDoesNotHoldUpTheSave) {
  for (const std::string key : {"gold", "gem"}) {
    SCOPED_TRACE(key);
    const std::string temporary = SaveFile(key) + ".tmp";
    if (key == "gold") {
      ASSERT_EQ(mkfifo(temporary.c_str(), 0600), 0);
    } else {
      fs::create_symlink(TempFolder() / "elsewhere", temporary);
    }
    EXPECT_TRUE(SaveStore::Save(key, 5));
    ReopenStores();
    EXPECT_EQ(SaveStore::Load(key, 0), 5);
    EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
  }
  EXPECT_FALSE(fs::exists(TempFolder() / "elsewhere"));
}

TEST_F(StoresTest, TheLogSaysWhetherAJournalRecordWasCutShortOrDamagedAndWhatWasLeftOut) {
  const std::string whole = JournalRecord(R"([["saves/gold.json","40"]])");
  const std::string next = JournalRecord(R"([["saves/gold.json","70"]])");
  std::string damaged = JournalRecord(R"([["saves/gold.json","50"]])");
  damaged[damaged.size() - 4] ^= 1;
  const std::string later = next + JournalRecord(R"([["saves/gem.json","2"]])");
  // A saved text may hold what a record's first line says; only the records' own lengths tell where they are.
  const std::string quoting =
      JournalRecord(fmt::format(R"([["saves/name.json","\"{}12\""]])", JournalRecord("[]").substr(0, 50)));
  std::string lengthDamaged = damaged;
  lengthDamaged[lengthDamaged.find('\n') - 1] = 'x';
  std::string lineDamaged = damaged;
  lineDamaged[lineDamaged.find('\n')] = ' ';
  const std::string cutShort = "A save that was cut short before it began is dropped";
  const auto failed = [](int after) {
    return fmt::format("A journal record that fails its check is dropped, and the {} after it with it", after);
  };
  const struct {
    std::string journal;
    std::string said;
  } cases[] = {
      {whole + next.substr(0, 30), cutShort},
      {whole + next.substr(0, next.size() - 3), cutShort},
      {whole + damaged, failed(0)},
      {whole + damaged + later, failed(2)},
      {whole + "x" + later, failed(2)},
      {whole + damaged + quoting + quoting + later, failed(4)},
      {whole + lengthDamaged + quoting + later, failed(3)},
      {whole + lineDamaged + quoting + later, failed(3)},
      {whole + damaged + later + next.substr(0, 10), failed(3)},
  };
  for (const auto& [journal, said] : cases) {
    SCOPED_TRACE(journal.substr(whole.size(), 40));
    SaveStore::Save("gold", 100);
    SaveStore::Delete("gem");
    DataFolder::Close();
    Files::Write((DataFolder() / "journal").string(), journal);
    const int before = TimesLogged(said);
    const int dropped = TimesLogged("is dropped");
    ReopenStores();
    EXPECT_EQ(TimesLogged(said), before + 1);
    EXPECT_EQ(TimesLogged("is dropped"), dropped + 1);
    // Later records may hold values written after the dropped one, so none of them is replayed.
    EXPECT_EQ(SaveStore::Load("gold", 0), 40);
    EXPECT_FALSE(SaveStore::Exists("gem"));
  }
}

namespace {

/// Makes the data folder refuse the journal for real, and later take it again: as root by mounting the folder read-only
/// in a mount namespace of this process's own, which goes with the process; otherwise by permissions, which only root
/// could pass: the journal may be read, and not written or replaced.
class RefusingFolder {
 public:
  explicit RefusingFolder(fs::path folder) : folder_(std::move(folder)) {}

  /// Call in a child process.
  void Refuse() {
    if (geteuid() == 0) {
      ASSERT_EQ(unshare(CLONE_NEWNS), 0) << std::strerror(errno);
      ASSERT_EQ(mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr), 0) << std::strerror(errno);
      ASSERT_EQ(mount(folder_.c_str(), folder_.c_str(), nullptr, MS_BIND, nullptr), 0) << std::strerror(errno);
      Remount(MS_RDONLY);
    } else {
      fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
      fs::permissions(folder_ / "journal", fs::perms::owner_read);
    }
  }

  void Allow() {
    if (geteuid() == 0) {
      Remount(0);
    } else {
      Restore();
    }
  }

  /// In the parent, should the child have failed before it allowed writes again.
  void Restore() const {
    fs::permissions(folder_, fs::perms::owner_all);
    fs::permissions(folder_ / "journal", fs::perms::owner_read | fs::perms::owner_write);
  }

  static const char* Means() { return geteuid() == 0 ? "a read-only mount" : "permissions"; }

 private:
  void Remount(unsigned long readOnly) {
    ASSERT_EQ(mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_BIND | readOnly, nullptr), 0)
        << std::strerror(errno);
  }

  fs::path folder_;
};

/// Runs `test` in a child process, whose failures are reported there, and expects it to pass.
void InChild(const std::function<void()>& test) {
  const pid_t child = fork();
  if (child == 0) {
    test();
    _exit(testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the child process failed";
}

}  // namespace

TEST_F(StoresTest, WhatWasUnreadableAtTheJournalOfARefusingFolderIsSetAsideOnceItTakesWritesAgain) {
  DataFolder::Close();
  // Past the journal's bound, so not read; nor may it be cut to the nothing that was read from it.
  const std::string planted = JournalRecord(R"([["saves/gold.json","40"]])") + std::string(9 << 20, ' ');
  const std::string journal = (DataFolder() / "journal").string();
  Files::Write(journal, planted);
  RefusingFolder folder(DataFolder());
  InChild([&] {
    LaunchRefusedAndSave(folder);
    folder.Allow();
    RunFrames();
    EXPECT_FALSE(SaveTrouble::Current());
    EXPECT_EQ(TimesLogged("is unreadable"), 1) << "told once, at launch";
  });
  folder.Restore();
  EXPECT_EQ(Files::Read(journal + ".unreadable"), planted);
  ReopenStores();
  EXPECT_EQ(SaveStore::Load("upgrade", 0), 3);
  EXPECT_FALSE(SaveStore::Exists("gold"));
}

TEST_F(StoresTest, AFolderThatRefusesTheJournalAtLaunchShowsItsRecordAndSavesOnceItTakesWritesAgain) {
  RecordProperty("refused by", RefusingFolder::Means());
  std::printf("The folder refuses by %s\n", RefusingFolder::Means());
  SaveStore::Save("gold", 100);
  DataFolder::Close();
  // A whole record, and one that a kill cut short, which the launch cannot cut away.
  const std::string torn = JournalRecord(fmt::format(R"([["saves/name.json","\"{}\""]])", std::string(200, 'x')));
  Files::Write((DataFolder() / "journal").string(),
               JournalRecord(R"([["saves/gold.json","40"]])") + torn.substr(0, torn.size() - 1));
  RefusingFolder folder(DataFolder());
  // The child is the game launched on the folder: this process gave it up.
  InChild([&] {
    LaunchRefusedAndSave(folder);
    EXPECT_EQ(SaveStore::Load("gold", 0), 40) << "the journal's record, not the older file";
    bool toldAgain = false;
    SaveTrouble::Ended.Subscribe(kForever, [&] { toldAgain = true; });
    folder.Allow();
    RunFrames();
    EXPECT_TRUE(toldAgain);
    EXPECT_FALSE(SaveTrouble::Current());
    EXPECT_TRUE(Logged("Progress is saved again"));
    // The child then ends as a kill would, with no checkpoint.
  });
  folder.Restore();
  ReopenStores();
  EXPECT_EQ(SaveStore::Load("gold", 0), 40);
  EXPECT_EQ(SaveStore::Load("upgrade", 0), 3);
  EXPECT_FALSE(Logged("is dropped")) << "the new record followed the whole one";
}
