/*
 * Plays a script as a chain of forked processes, one stretch of lines after another, until a
 * stretch fails or the shared `nextLine` reaches the end. Small state passes between the processes
 * through shared memory, and growing lists through files in the scratch folder.
 */
#include "Run.h"

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Engine/Core/Strings.h"
#include "Platform/Settings.h"
#include "Stage.h"

namespace Playtest {
namespace {

std::string MakeScratchFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "veldra-playtest-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

Run::Carried* MakeCarried() {
  // Shared and not private, so that what a child writes here after the fork reaches the parent and
  // the children after it.
  void* memory = mmap(nullptr, sizeof(Run::Carried), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::runtime_error("cannot share memory between processes");
  return new (memory) Run::Carried;
}

/// Runs the next stretch of the script in a process of its own, and returns whether it held.
bool PlayStretch(const Run& run) {
  // Output still in the buffers would be copied by the fork and printed twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start a process");
  if (child == 0) {
    // The child dies with its parent, so an interrupted run leaves no game behind.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::exit(Stage::PlayLines() ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status)) return WEXITSTATUS(status) == EXIT_SUCCESS;
  // Reached when a signal ended the child. The exchange clears the flag, so a later crash is not
  // taken for another wanted kill.
  if (std::exchange(run.carried->killedOnPurpose, false)) return true;
  run.Report(fmt::format("the game crashed: {}", strsignal(WTERMSIG(status))));
  return false;
}

}  // namespace

Run& Run::Current() {
  static Run run;
  return run;
}

bool Run::Play() {
  scratchFolder = MakeScratchFolder();
  carried = MakeCarried();
  if (options.dataFolder.empty()) options.dataFolder = scratchFolder + "/data";

  bool held = true;
  while (held && carried->nextLine < lines.size()) held = PlayStretch(*this);

  // The list lies in the scratch folder, so this has to come before the folder is removed.
  for (const std::string& process : Read("processes")) kill(std::stoi(process), SIGKILL);
  std::error_code ignored;
  std::filesystem::remove_all(scratchFolder, ignored);
  return held;
}

void Run::Set(const std::string& assignment) const {
  Platform::Settings::Assign(assignment);
  Append("settings", assignment);
}

void Run::KillAtEnd(pid_t process) const { Append("processes", std::to_string(process)); }

void Run::Append(const std::string& list, std::string_view line) const {
  // An entry is one line, and a line break inside it would come back from `Read` as two.
  std::ofstream(scratchFolder + "/" + list, std::ios::app) << Engine::ReplaceAll(line, "\n", " ") << '\n';
}

std::vector<std::string> Run::Read(const std::string& list) const {
  std::ifstream file(scratchFolder + "/" + list);
  std::vector<std::string> read;
  for (std::string line; std::getline(file, line);) read.push_back(line);
  return read;
}

void Run::Report(std::string_view problem) const {
  // After the last line `nextLine` is one too far: with 5 lines it is 5, and line index 4 is
  // reported.
  const Line& line = lines[std::min(carried->nextLine, lines.size() - 1)];
  std::fflush(stdout);
  fmt::print(stderr, "{}:{}: {}\n  {}\n", line.file.empty() ? scriptName : line.file, line.number, line.text, problem);
}

}  // namespace Playtest
