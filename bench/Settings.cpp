#include "Platform/Settings.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <fmt/format.h>
#include <unistd.h>

#include "Support/Bench.h"

namespace {

/// A settings file of `state.range(0)` keys, one a line, read whole: the time should grow with the keys, not with their
/// square, up to the largest file that the game takes.
void SettingsFileOfManyKeys(benchmark::State& state) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / fmt::format("veldra-bench-settings-{}.yaml", getpid());
  {
    std::ofstream file(path);
    for (int64_t key = 0; key < state.range(0); ++key) file << "key" << key << ": " << key << "\n";
  }
  for ([[maybe_unused]] auto iteration : state) Platform::Settings::LoadFile(path);
  state.SetComplexityN(state.range(0));
  std::filesystem::remove(path);
}

}  // namespace

BENCHMARK(SettingsFileOfManyKeys)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Iterations(3)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
