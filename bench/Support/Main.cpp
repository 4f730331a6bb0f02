/*
 * Registers the project's own content and the benchmarks' extra content, then lets the benchmark
 * library parse the command line and run.
 */
#include <filesystem>

#include <benchmark/benchmark.h>

#include "Engine/Core/Content.h"
#include "Engine/Core/Variables.h"

int main(int argc, char** argv) {
  // Programs are built into build/<preset>/bin.
  const auto project = (std::filesystem::read_symlink("/proc/self/exe") / "../../../..").lexically_normal();
  Engine::Content::AddFolder(project / "content");
  Engine::Content::AddFolder(project / "bench/content");
  Engine::Variables::DefineGlobal("testers", false);

  benchmark::Initialize(&argc, argv);
  // Initialize removes the flags it knows, so anything left is a mistake.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
