#include "Platform/Storage/Journal.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "Engine/Application.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Value.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Md5.h"
#include "Platform/Storage/SaveTrouble.h"

namespace Platform {
namespace {

constexpr std::string_view kFileName = "journal";
/// The first line: this, the body's digest and its length. A journal torn by a kill fails the check and is dropped,
/// which loses nothing, since no store file had been touched yet.
constexpr std::string_view kHeading = "veldra-journal 1";
constexpr mode_t kOwnerOnly = 0600;

bool WriteAt(int file, std::string_view text) {
  off_t offset = 0;
  while (!text.empty()) {
    const ssize_t written = pwrite(file, text.data(), text.size(), offset);
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) text.remove_prefix(written), offset += written;
  }
  return true;
}

/// Whether the disk may be written, as far as a test's refusal goes; `errno` is set when not.
bool Allowed() {
  if (const int refusal = Files::Detail::Refusal()) {
    errno = refusal;
    return false;
  }
  return true;
}

std::string Heading(std::string_view body) { return fmt::format("{} {} {}\n", kHeading, Md5Hex(body), body.size()); }

}  // namespace

Journal::Journal(std::string folder, std::vector<std::string> stores)
    : folder_(std::move(folder)), stores_(std::move(stores)) {}

Journal::~Journal() {
  if (journal_ >= 0) close(journal_);
}

void Journal::Open() {
  const std::string path = fmt::format("{}/{}", folder_, kFileName);
  journal_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kOwnerOnly);
  if (journal_ < 0) return Files::ReportFailure("open", path);
  if (const std::optional<std::string> text = Files::Read(path); text && !text->empty()) Replay(*text);
  if (HasWaiting()) return;
  // A byte written and taken back: a folder or a disk that takes nothing is told at once, not at the first save.
  if (!Allowed() || !WriteAt(journal_, "\n") || ftruncate(journal_, 0) != 0) Files::ReportFailure("write", path);
}

void Journal::Stage(const std::string& path, std::optional<std::string> contents) {
  const auto same = std::ranges::find(staged_, path, &Entry::path);
  if (same != staged_.end()) {
    same->contents = std::move(contents);
  } else {
    staged_.push_back({path, std::move(contents)});
  }
  Tell("stage", Relative(path));
}

void Journal::Drop(const std::string& path) {
  std::erase_if(staged_, [&](const Entry& e) { return e.path == path; });
}

void Journal::DropAllIn(const std::string& folder) {
  const auto inFolder = [&](const Entry& e) { return e.path.starts_with(folder + "/"); };
  std::erase_if(staged_, inFolder);
  applying_.erase(std::remove_if(applying_.begin() + static_cast<ptrdiff_t>(applied_), applying_.end(), inFolder),
                  applying_.end());
}

bool Journal::Settle() { return Engine::Application::IsInStep() || committing_ || Commit(); }

bool Journal::Commit() {
  if (committing_ || !HasWaiting()) return true;
  committing_ = true;
  if (!staged_.empty() && beforeCommit) beforeCommit();
  // A commit that the disk refused part-way is finished first: its journal is still on disk.
  bool written = applying_.empty() || ApplyPending();
  if (written && !staged_.empty()) {
    applying_ = std::exchange(staged_, {});
    applied_ = 0;
    // A single write is whole by itself, and needs no journal.
    journalWritten_ = applying_.size() > 1;
    if (journalWritten_ && !WriteJournal()) {
      staged_ = std::exchange(applying_, {});
      journalWritten_ = false;
      written = false;
    } else {
      written = ApplyPending();
    }
  }
  committing_ = false;
  if (written) SaveTrouble::Worked();
  return written;
}

bool Journal::WriteJournal() {
  Engine::Value::List entries;
  for (const Entry& entry : applying_) {
    Engine::Value::List item{Relative(entry.path)};
    if (entry.contents) item.emplace_back(*entry.contents);
    entries.emplace_back(std::move(item));
  }
  const std::string body = Engine::ToJson(entries);
  const std::string text = Heading(body) + body;
  if (journal_ < 0 || !Allowed() || !WriteAt(journal_, text) ||
      ftruncate(journal_, static_cast<off_t>(text.size())) != 0 || fdatasync(journal_) != 0) {
    Files::ReportFailure("write", fmt::format("{}/{}", folder_, kFileName));
    ClearJournal();
    return false;
  }
  Tell("journal");
  return true;
}

bool Journal::ApplyPending() {
  // Once the journal is synced, each file may wait for one sync of them all.
  const Files::Sync sync = journalWritten_ ? Files::Sync::Later : Files::Sync::Now;
  for (; applied_ < applying_.size(); ++applied_) {
    const Entry& entry = applying_[applied_];
    if (!(entry.contents ? Files::Write(entry.path, *entry.contents, sync) : Files::Remove(entry.path))) return false;
    Tell("apply", Relative(entry.path));
  }
  if (journalWritten_) {
    if (!Allowed() || syncfs(journal_) != 0) {
      Files::ReportFailure("sync", folder_);
      return false;
    }
    Tell("synced");
    ClearJournal();
  }
  applying_.clear();
  applied_ = 0;
  journalWritten_ = false;
  return true;
}

void Journal::ClearJournal() {
  // Left unsynced: a journal that comes back after a power cut only writes again what the files already hold.
  if (journal_ >= 0 && ftruncate(journal_, 0) != 0) Files::ReportFailure("empty", folder_ + "/journal");
}

void Journal::Replay(std::string_view text) {
  const size_t lineEnd = text.find('\n');
  const std::string_view body = lineEnd == text.npos ? std::string_view() : text.substr(lineEnd + 1);
  if (lineEnd == text.npos || text.substr(0, lineEnd + 1) != Heading(body)) {
    Engine::Log::Warning("A save that was cut short before it began is dropped");
    return ClearJournal();
  }
  try {
    std::vector<Entry> entries;
    const Engine::Value parsed = Engine::ParseJson(body);
    for (const Engine::Value& item : parsed.Items()) {
      const Engine::Value::List& fields = item.Items();
      const std::optional<std::string> path = fields.empty() ? std::nullopt : PathIn(fields[0].AsText());
      if (!path || fields.size() > 2) throw Engine::DataError({}, "an entry outside the stores");
      entries.push_back({*path, fields.size() == 2 ? std::optional(fields[1].AsText()) : std::nullopt});
    }
    Engine::Log::Info(fmt::format("Finishing a save of {} entries that was cut short", entries.size()));
    applying_ = std::move(entries);
    applied_ = 0;
    journalWritten_ = true;
    ApplyPending();
  } catch (const Engine::DataError& error) {
    Engine::Log::Warning(fmt::format("A journal that makes no sense is dropped: {}", error.what()));
    ClearJournal();
  }
}

std::optional<std::string> Journal::PathIn(std::string_view relative) const {
  const size_t slash = relative.find('/');
  if (slash == relative.npos) return std::nullopt;
  const std::string_view store = relative.substr(0, slash);
  const std::string_view name = relative.substr(slash + 1);
  // The names that the stores give their files: no folder, no way out of it, and the stores' own ending.
  const bool plain =
      name.size() > 5 && name.ends_with(".json") && name.find_first_of(std::string_view("/\0", 2)) == name.npos;
  if (!plain || std::ranges::find(stores_, store) == stores_.end()) return std::nullopt;
  return fmt::format("{}/{}", folder_, relative);
}

std::string Journal::Relative(const std::string& path) const {
  return path.starts_with(folder_ + "/") ? path.substr(folder_.size() + 1) : path;
}

void Journal::Tell(std::string_view step, std::string_view file) {
  if (observer) observer(file.empty() ? std::string(step) : fmt::format("{} {}", step, file));
}

}  // namespace Platform
