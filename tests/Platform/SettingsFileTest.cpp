/*
 * Writes small YAML texts to a single path and loads them, to check which files the settings
 * loader refuses and how it words the refusal. A refusal is an `Engine::DataError` whose text
 * begins with the file's path. A load that succeeds is checked through `Int` and `Text`, which
 * take no handle: they read whatever was loaded last.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Engine/Core/Value.h"
#include "Platform/Settings.h"

namespace {

namespace fs = std::filesystem;
namespace Settings = Platform::Settings;

class SettingsFileTest : public testing::Test {
 protected:
  void SetUp() override { fs::create_directories(folder_); }
  void TearDown() override { fs::remove_all(folder_); }

  std::string Write(const std::string& text) const {
    std::string path = (folder_ / "settings.yaml").string();
    // The stream is a temporary, so it is flushed and closed before the path is returned to be
    // loaded.
    std::ofstream(path) << text;
    return path;
  }

 private:
  // The process id keeps tests that run at the same time in separate processes out of each other's
  // folder.
  fs::path folder_ = fs::temp_directory_path() / ("veldra-settings-" + std::to_string(getpid()));
};

// Each line names the one above ten times: a few hundred bytes that spell ten to the ninth values.
std::string AliasesOfAliases() {
  std::string text = "a0: &a0 [x, x, x, x, x, x, x, x, x, x]\n";
  for (int line = 1; line < 10; ++line) {
    const std::string above = "*a" + std::to_string(line - 1);
    text += "a" + std::to_string(line) + ": &a" + std::to_string(line) + " [" + above;
    for (int more = 1; more < 10; ++more) text += ", " + above;
    text += "]\n";
  }
  return text;
}

// Few values, but each alias copies a long text: 4 KB that spell 4 MB, and 60 KB of them spell gigabytes.
std::string AliasesOfALongText() {
  std::string text = "text: &text \"" + std::string(4000, 'x') + "\"\ntens: &tens [*text";
  for (int more = 1; more < 10; ++more) text += ", *text";
  text += "]\nhundreds: [*tens";
  // `tens` spells 10 x 4000 = 40,000 characters, and a hundred of it 4,000,000.
  for (int more = 1; more < 100; ++more) text += ", *tens";
  return text + "]\n";
}

TEST_F(SettingsFileTest, AliasesThatRepeatFarBeyondTheFileAreRefused) {
  for (const std::string& text : {AliasesOfAliases(), AliasesOfALongText()}) {
    const std::string path = Write(text);
    try {
      Settings::LoadFile(path);
      ADD_FAILURE() << "the file was taken: " << text.substr(0, 40);
    } catch (const Engine::DataError& error) {
      EXPECT_THAT(error.what(), testing::StartsWith(path + ":"));
      EXPECT_THAT(error.what(), testing::HasSubstr("aliases repeat too much"));
    }
  }
}

TEST_F(SettingsFileTest, AFileTooLargeToBeSettingsOrNotAFileIsRefusedWithoutReadingIt) {
  const std::string path = Write("");
  const auto refusal = [&] {
    try {
      Settings::LoadFile(path);
    } catch (const Engine::DataError& error) {
      return std::string(error.what());
    }
    return std::string("nothing");
  };
  // One key a line, as far as the bound allows, reads.
  std::string keys;
  // The last lines take 14 bytes, such as "k70000: 70000", so the text ends at 1048573 bytes at
  // most, within the bound of 1048576.
  for (int key = 0; keys.size() < (1 << 20) - 16; ++key) keys += fmt::format("k{}: {}\n", key, key);
  Write(keys);
  EXPECT_EQ(refusal(), "nothing");
  EXPECT_EQ(Settings::Int("k1000"), 1000);

  // A key repeated after many is still told with its file and line.
  const std::string half = keys.substr(0, keys.find('\n', keys.size() / 2) + 1);
  const int lines = static_cast<int>(std::ranges::count(half, '\n'));
  Write(half + "k7: again\n");
  EXPECT_EQ(refusal(), fmt::format("{}:{}: 'k7' is given twice", path, lines + 1));

  // Every key is repeated here too, so the expected message shows that the size is checked before
  // the keys.
  Write(keys + keys);
  EXPECT_EQ(refusal(), fmt::format("{}: it holds {} bytes, more than the 1048576 that a settings file may hold", path,
                                   2 * keys.size()));
  // `mkfifo` fails on a name that exists. Nothing ever writes to the FIFO, so a loader that waited
  // for its text would hang here.
  fs::remove(path);
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  EXPECT_EQ(refusal(), path + ": it is not a regular file");
}

TEST_F(SettingsFileTest, AnAliasUsedAFewTimesStillReads) {
  Settings::LoadFile(Write("base: &local {url: 'ws://127.0.0.1:9', capping: 5}\nserver: *local\nbackup: *local\n"));
  EXPECT_EQ(Settings::Text("server.url"), "ws://127.0.0.1:9");
  EXPECT_EQ(Settings::Int("backup.capping", 0), 5);
}

}  // namespace
