#include "Platform/Storage/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Engine/Core/Log.h"
#include "Platform/Storage/SaveTrouble.h"

namespace Platform::Files {
namespace {

constexpr mode_t kOwnerOnly = 0600;

int refusal = 0;

/// False, with `errno` set, while a test makes the disk refuse.
bool Allowed() {
  if (refusal == 0) return true;
  errno = refusal;
  return false;
}

bool WriteAll(int file, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = write(file, contents.data(), contents.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) contents.remove_prefix(written);
  }
  return true;
}

bool WriteToDisk(const std::string& path, std::string_view contents, Sync sync) {
  if (!Allowed()) return false;
  // The name is the writer's own: what a kill or a hand left there goes, since opening a FIFO to write waits for good.
  unlink(path.c_str());
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, kOwnerOnly);
  if (file < 0) return false;
  const bool written = WriteAll(file, contents) && (sync == Sync::Later || fsync(file) == 0);
  const int error = errno;
  const bool closed = close(file) == 0;
  if (!written) errno = error;
  return closed && written;
}

std::string TooLarge(uintmax_t size, size_t largest, std::string_view what) {
  return fmt::format("it holds {} bytes, more than the {} that {} may hold", size, largest, what);
}

/// The rest of an open file, which may still grow while it is read.
Whole ReadUpTo(int file, size_t largest, std::string_view what) {
  std::string contents;
  char buffer[4096];
  ssize_t count = 0;
  while ((count = read(file, buffer, sizeof buffer)) > 0 || (count < 0 && errno == EINTR)) {
    if (count < 0) continue;
    if (contents.size() + count > largest) return {.unreadable = TooLarge(contents.size() + count, largest, what)};
    contents.append(buffer, count);
  }
  if (count < 0) return {.unreadable = fmt::format("it cannot be read: {}", std::strerror(errno))};
  return {.contents = std::move(contents)};
}

}  // namespace

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

Whole ReadWhole(const std::string& path, size_t largest, std::string_view what) {
  // Opening a FIFO or a device to read may wait for good: it is opened without waiting, and then refused.
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (file < 0) {
    if (errno == ENOENT) return {};
    return {.unreadable = fmt::format("it cannot be opened: {}", std::strerror(errno))};
  }
  Whole whole;
  struct stat found {};
  if (fstat(file, &found) != 0 || !S_ISREG(found.st_mode)) {
    whole.unreadable = "it is not a regular file";
  } else if (static_cast<uintmax_t>(found.st_size) > largest) {
    whole.unreadable = TooLarge(found.st_size, largest, what);
  } else {
    whole = ReadUpTo(file, largest, what);
  }
  close(file);
  return whole;
}

std::optional<std::string> Read(const std::string& path) {
  return ReadWhole(path, std::numeric_limits<size_t>::max(), "a file").contents;
}

bool Write(const std::string& path, std::string_view contents, Sync sync) {
  const std::string temporary = path + ".tmp";
  if (WriteToDisk(temporary, contents, sync) && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  ReportFailure("write", path);
  unlink(temporary.c_str());
  return false;
}

bool Remove(const std::string& path) {
  if (Allowed() && (unlink(path.c_str()) == 0 || errno == ENOENT)) return true;
  ReportFailure("remove", path);
  return false;
}

bool SetAside(const std::string& path, std::string_view reason) {
  Engine::Log::Warning(fmt::format("{} is unreadable ({}) and is set aside", path, reason));
  return MoveAside(path);
}

bool MoveAside(const std::string& path) {
  if (std::rename(path.c_str(), (path + ".unreadable").c_str()) == 0) return true;
  ReportFailure("rename", path);
  return false;
}

void ReportFailure(std::string_view action, const std::string& path) {
  const int error = errno;
  // The stores try again at every commit: while the trouble lasts, the first refusal has said it all.
  if (!SaveTrouble::Current())
    Engine::Log::Warning(fmt::format("Could not {} {}: {}", action, path, std::strerror(error)));
  SaveTrouble::Refused(error);
}

void Detail::SetRefusal(int error) { refusal = error; }

int Detail::Refusal() { return refusal; }

}  // namespace Platform::Files
