#include "Platform/Storage/DataFolder.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Platform/Storage/KeyFiles.h"
#include "Platform/Storage/Preferences.h"

namespace Platform::DataFolder {
namespace {

struct Folder {
  std::string path;
  int lock;
  KeyFiles saves;
  KeyFiles preferences;
};

std::optional<Folder> opened;

Folder& Opened() {
  if (!opened) throw std::logic_error("no data folder is open");
  return *opened;
}

[[noreturn]] void FailToUse(const std::string& path) {
  throw std::runtime_error(fmt::format("Cannot use {} for saves: {}", path, std::strerror(errno)));
}

std::string MakeFolder(const std::string& path) {
  std::error_code reportedBelow;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), reportedBelow);
  if (mkdir(path.c_str(), S_IRWXU) != 0 && errno != EEXIST) FailToUse(path);
  return path;
}

int Lock(const std::string& path) {
  const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) FailToUse(path);
  if (flock(folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(folder);
    throw std::runtime_error(fmt::format(
        "Another game is already running on the data folder {}. Close it, or name another folder with --data.", path));
  }
  return folder;
}

}  // namespace

void Open(const std::string& path) {
  Close();
  MakeFolder(path.ends_with('/') ? std::filesystem::path(path).parent_path().string() : path);
  KeyFiles saves(MakeFolder(path + "/saves"));
  KeyFiles preferences(MakeFolder(path + "/preferences"));
  opened = {path, Lock(path), std::move(saves), std::move(preferences)};
}

void Close() {
  if (!opened) return;
  Preferences::Flush();
  close(opened->lock);
  opened.reset();
}

std::string PathOf(std::string_view name) { return fmt::format("{}/{}", Opened().path, name); }

KeyFiles& SaveFiles() { return Opened().saves; }

KeyFiles& PreferenceFiles() { return Opened().preferences; }

}  // namespace Platform::DataFolder
