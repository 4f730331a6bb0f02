#include <filesystem>
#include <string>

#include <fmt/format.h>
#include <unistd.h>

#include "Engine/Time/Task.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/KeyFiles.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Storage/SaveStore.h"
#include "Support/Bench.h"

namespace {

/// As many entries as a new profile's first menu writes in one frame: the wallet with its checksums, the quests and
/// the achievements, and a few preferences.
constexpr int kSaves = 20;
constexpr int kPreferences = 3;

std::filesystem::path Scratch(std::string_view name) {
  return std::filesystem::temp_directory_path() / fmt::format("veldra-bench-{}-{}", name, getpid());
}

/// Each entry written and synced on its own, as the stores did before a frame's writes were committed together.
void BusyFrameSavedOneByOne(benchmark::State& state) {
  const std::filesystem::path folder = Scratch("one-by-one");
  std::filesystem::create_directories(folder);
  Platform::KeyFiles store(folder);
  int round = 0;
  for ([[maybe_unused]] auto iteration : state) {
    ++round;
    for (int key = 0; key < kSaves + kPreferences; ++key) store.Write(fmt::format("Entry{}", key), round);
  }
  std::filesystem::remove_all(folder);
}

/// The same writes made inside a frame, and committed at its end: one synced record in the journal and the files,
/// with the checkpoint's sync of the file system whenever the journal has grown large.
void BusyFrameSavedAsOne(benchmark::State& state) {
  const std::filesystem::path folder = Scratch("as-one");
  Platform::DataFolder::Open(folder);
  int round = 0;
  const Engine::Task writer = Engine::Repeat(Engine::kForever, 0, 0, [&round] {
    for (int key = 0; key < kSaves; ++key) Platform::SaveStore::Save(fmt::format("Entry{}", key), round);
    for (int key = 0; key < kPreferences; ++key) Platform::Preferences::SetInt(fmt::format("Entry{}", key), round);
  });
  for ([[maybe_unused]] auto iteration : state) {
    ++round;
    RunFrames(1);
  }
  writer.Cancel();
  ClearScene();
  Platform::DataFolder::Close();
  std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(BusyFrameSavedOneByOne)->Iterations(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BusyFrameSavedAsOne)->Iterations(400)->Unit(benchmark::kMillisecond);
