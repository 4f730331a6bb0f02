/*
 * Keeps one data folder open for the process: a locked directory with two stores whose writes
 * share one journal. Open makes the folders, takes the lock and only then lets the journal replay
 * what an earlier process left. After that the application's events drive the commits, at the end
 * of a frame and on pause and quit. Close writes out the rest before the lock goes, and the
 * accessors throw while nothing is open.
 */
#include "Platform/Storage/DataFolder.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Engine/Application.h"
#include "Platform/Storage/Journal.h"
#include "Platform/Storage/KeyFiles.h"
#include "Platform/Storage/Preferences.h"

namespace Platform::DataFolder {
namespace {

constexpr std::string_view kSaves = "saves";
constexpr std::string_view kPreferences = "preferences";

// The journal is declared before the stores because both keep a pointer to it: members are built
// in this order and destroyed in reverse, so it outlives them.
struct Folder {
  Folder(std::string path, int lock)
      : path(path),
        lock(lock),
        journal(path, {std::string(kSaves), std::string(kPreferences)}),
        saves(fmt::format("{}/{}", path, kSaves), &journal),
        preferences(fmt::format("{}/{}", path, kPreferences), &journal) {}
  ~Folder() { close(lock); }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  std::string path;
  int lock;
  Journal journal;
  KeyFiles saves;
  KeyFiles preferences;
};

std::unique_ptr<Folder> opened;

Folder& Opened() {
  if (!opened) throw std::logic_error("no data folder is open");
  return *opened;
}

// Reads `errno`, so call it straight after the system call that failed, before anything else can
// change it.
[[noreturn]] void FailToUse(const std::string& path) {
  throw std::runtime_error(fmt::format("Cannot use {} for saves: {}", path, std::strerror(errno)));
}

std::string MakeFolder(const std::string& path) {
  std::error_code reportedBelow;
  // An error here is ignored because a parent that is really missing makes the mkdir below fail,
  // and that is reported. A bare name such as "data" has an empty parent and needs nothing made.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), reportedBelow);
  if (mkdir(path.c_str(), S_IRWXU) != 0 && errno != EEXIST) FailToUse(path);
  return path;
}

int Lock(const std::string& path) {
  // The lock sits on the folder itself, so no lock file is left behind. O_CLOEXEC keeps a program
  // started by the game from holding on to it, and O_DIRECTORY refuses a plain file that mkdir let
  // pass as EEXIST.
  const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) FailToUse(path);
  if (flock(folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(folder);
    throw std::runtime_error(fmt::format(
        "Another game is already running on the data folder {}. Close it, or name another folder with --data.", path));
  }
  return folder;
}

void SettleWrites() {
  if (opened) opened->journal.Settle();
}

void CheckpointWrites() {
  // In the middle of a step only part of a frame's writes may be staged, so they are left for the
  // end of the frame.
  if (opened && !Engine::Application::IsInStep()) opened->journal.Checkpoint();
}

/// A frame's writes land together at its end. A pause and quit commit theirs too and sync every file, since the
/// process may not see another frame.
void SettleAtEachStep() {
  // The static runs this once per process, however often a folder is opened. The handlers look at
  // `opened` when they are called, so they follow a change of folder and do nothing while none is
  // open.
  [[maybe_unused]] static const bool subscribed = [] {
    Engine::Application::FrameEnded.Subscribe(Engine::kForever, SettleWrites);
    Engine::Application::PauseChanged.Subscribe(Engine::kForever, CheckpointWrites);
    Engine::Application::Ended.Subscribe(Engine::kForever, CheckpointWrites);
    return true;
  }();
}

}  // namespace

void Open(const std::string& path) {
  Close();
  // "data/" becomes "data". With the slash, the parent path in MakeFolder would be the folder
  // itself, and it would be made there without the owner-only mode.
  const std::string folder = path.ends_with('/') ? std::filesystem::path(path).parent_path().string() : path;
  MakeFolder(folder);
  MakeFolder(fmt::format("{}/{}", folder, kSaves));
  MakeFolder(fmt::format("{}/{}", folder, kPreferences));
  opened = std::make_unique<Folder>(folder, Lock(folder));
  // The writes that a preference holds back join the next commit, so that they land with the action they belong to.
  opened->journal.beforeCommit = Preferences::Flush;
  opened->journal.Open();
  SettleAtEachStep();
}

void Close() {
  if (!opened) return;
  // Needed although the journal calls this before a commit: it does so only when something is
  // staged already, so preferences held back on their own would be missed.
  Preferences::Flush();
  opened->journal.Checkpoint();
  opened.reset();
}

std::string PathOf(std::string_view name) { return fmt::format("{}/{}", Opened().path, name); }

// The reference ends with the folder, so it must not be kept across Close or another Open.
KeyFiles& SaveFiles() { return Opened().saves; }

KeyFiles& PreferenceFiles() { return Opened().preferences; }

Journal& Writes() { return Opened().journal; }

}  // namespace Platform::DataFolder
