#include "Platform/Storage/Journal.h"

#include <algorithm>
#include <cerrno>
#include <charconv>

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
/// Each record's first line: this, the body's digest and its length. A record torn by a kill fails the check and is
/// dropped, which loses nothing, since no store file had been touched for it yet.
constexpr std::string_view kHeading = "veldra-journal 1";
constexpr mode_t kOwnerOnly = 0600;
/// Past this, a commit is followed by a checkpoint, which bounds what a launch may have to replay.
constexpr off_t kLargestJournal = 256 * 1024;

bool WriteAt(int file, std::string_view text, off_t offset) {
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

/// Puts the folder's list of names on disk, so that a file made in it survives a power cut.
bool SyncFolder(const std::string& folder) {
  const int opened = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (opened < 0) return false;
  const bool synced = fsync(opened) == 0;
  close(opened);
  return synced;
}

}  // namespace

Journal::Journal(std::string folder, std::vector<std::string> stores)
    : folder_(std::move(folder)), stores_(std::move(stores)) {}

Journal::~Journal() {
  if (journal_ >= 0) close(journal_);
}

void Journal::Open() {
  const std::string path = fmt::format("{}/{}", folder_, kFileName);
  const bool made = !Files::Exists(path);
  journal_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kOwnerOnly);
  if (journal_ < 0) return Files::ReportFailure("open", path);
  // A record synced into a journal whose name the folder has not kept would be lost with a power cut, while the files
  // that it went to might not be. On a first launch the stores' folders were made with it, and are kept by the same
  // sync.
  if (made && !SyncFolder(folder_)) Files::ReportFailure("sync", folder_);
  if (const std::optional<std::string> text = Files::Read(path); text && !text->empty()) Replay(*text);
  // A replay that is not in place, or whose files are not synced yet, keeps its records; its failure has been told.
  if (HasWaiting() || journalSize_ > 0) return;
  // A byte written and taken back: a folder or a disk that takes nothing is told at once, not at the first save.
  if (!Allowed() || !WriteAt(journal_, "\n", 0) || ftruncate(journal_, 0) != 0) Files::ReportFailure("write", path);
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
  // The folder is emptied outside the journal, which must not put its old entries back.
  Checkpoint();
}

const std::optional<std::string>* Journal::Waiting(const std::string& path) const {
  const auto staged = std::ranges::find(staged_, path, &Entry::path);
  if (staged != staged_.end()) return &staged->contents;
  const auto unapplied = std::find_if(applying_.begin() + static_cast<ptrdiff_t>(applied_), applying_.end(),
                                      [&](const Entry& e) { return e.path == path; });
  return unapplied != applying_.end() ? &unapplied->contents : nullptr;
}

bool Journal::Settle() { return Engine::Application::IsInStep() || committing_ || Commit(); }

bool Journal::Commit() {
  if (committing_ || !HasWaiting()) return true;
  committing_ = true;
  if (!staged_.empty() && beforeCommit) beforeCommit();
  // A commit that the disk refused part-way is finished first: its record is in the journal.
  bool written = applying_.empty() || ApplyPending();
  if (written && !staged_.empty()) {
    applying_ = std::exchange(staged_, {});
    applied_ = 0;
    if (!AppendRecord()) {
      staged_ = std::exchange(applying_, {});
      written = false;
    } else {
      written = ApplyPending();
    }
  }
  committing_ = false;
  if (written && journalSize_ > kLargestJournal) written = Checkpoint();
  if (written) SaveTrouble::Worked();
  return written;
}

bool Journal::Checkpoint() {
  if (!Commit() || !applying_.empty()) return false;
  if (journal_ < 0 || journalSize_ == 0) return true;
  // One sync of the file system puts every file that the records went to on disk; only then may they go.
  if (!Allowed() || syncfs(journal_) != 0 || ftruncate(journal_, 0) != 0) {
    Files::ReportFailure("sync", folder_);
    return false;
  }
  journalSize_ = 0;
  Tell("checkpoint");
  return true;
}

bool Journal::AppendRecord() {
  Engine::Value::List entries;
  for (const Entry& entry : applying_) {
    Engine::Value::List item{Relative(entry.path)};
    if (entry.contents) item.emplace_back(*entry.contents);
    entries.emplace_back(std::move(item));
  }
  const std::string body = Engine::ToJson(entries);
  const std::string record = Heading(body) + body;
  if (journal_ < 0 || !Allowed() || !WriteAt(journal_, record, journalSize_) || fdatasync(journal_) != 0) {
    Files::ReportFailure("write", fmt::format("{}/{}", folder_, kFileName));
    // What was cut short goes, so that the next record follows a whole one.
    if (journal_ >= 0 && ftruncate(journal_, journalSize_) != 0) Files::ReportFailure("mend", folder_ + "/journal");
    return false;
  }
  journalSize_ += static_cast<off_t>(record.size());
  Tell("journal");
  return true;
}

bool Journal::ApplyPending() {
  // The record is synced, so each file may wait for the checkpoint's one sync of them all.
  for (; applied_ < applying_.size(); ++applied_) {
    const Entry& entry = applying_[applied_];
    if (!(entry.contents ? Files::Write(entry.path, *entry.contents, Files::Sync::Later) : Files::Remove(entry.path)))
      return false;
    Tell("apply", Relative(entry.path));
  }
  applying_.clear();
  applied_ = 0;
  return true;
}

void Journal::Replay(std::string_view text) {
  std::vector<Entry> entries;
  size_t records = 0;
  std::string_view rest = text;
  for (std::string_view next = rest; !next.empty(); rest = next, ++records) {
    const std::optional<std::string_view> body = NextRecord(next);
    if (!body) {
      Engine::Log::Warning("A save that was cut short before it began is dropped");
      break;
    }
    try {
      for (Entry& entry : ParseRecord(*body)) {
        std::erase_if(entries, [&](const Entry& e) { return e.path == entry.path; });
        entries.push_back(std::move(entry));
      }
    } catch (const Engine::DataError& error) {
      Engine::Log::Warning(
          fmt::format("A journal record that makes no sense is dropped, with those after it: {}", error.what()));
      break;
    }
  }
  if (!entries.empty()) {
    Engine::Log::Info(fmt::format("Finishing {} saves of {} entries that were cut short", records, entries.size()));
  }
  // What was read stays in the journal until it is in place and synced; what could not be read goes, so that a
  // later record follows the last whole one.
  journalSize_ = static_cast<off_t>(text.size() - rest.size());
  if (!rest.empty() && ftruncate(journal_, journalSize_) != 0) Files::ReportFailure("mend", folder_ + "/journal");
  applying_ = std::move(entries);
  applied_ = 0;
  if (ApplyPending()) Checkpoint();
}

std::optional<std::string_view> Journal::NextRecord(std::string_view& rest) {
  const size_t lineEnd = rest.find('\n');
  if (lineEnd == rest.npos || !rest.starts_with(kHeading)) return std::nullopt;
  const std::string_view heading = rest.substr(0, lineEnd + 1);
  const size_t lengthAt = heading.rfind(' ');
  size_t length = 0;
  const auto [end, error] = std::from_chars(heading.data() + lengthAt + 1, heading.data() + lineEnd, length);
  if (error != std::errc() || end != heading.data() + lineEnd || length > rest.size() - lineEnd - 1)
    return std::nullopt;
  const std::string_view body = rest.substr(lineEnd + 1, length);
  if (heading != Heading(body)) return std::nullopt;
  rest.remove_prefix(lineEnd + 1 + length);
  return body;
}

std::vector<Journal::Entry> Journal::ParseRecord(std::string_view body) const {
  std::vector<Entry> entries;
  const Engine::Value parsed = Engine::ParseJson(body);
  for (const Engine::Value& item : parsed.Items()) {
    const Engine::Value::List& fields = item.Items();
    const std::optional<std::string> path = fields.empty() ? std::nullopt : PathIn(fields[0].AsText());
    if (!path || fields.size() > 2) throw Engine::DataError({}, "an entry outside the stores");
    entries.push_back({*path, fields.size() == 2 ? std::optional(fields[1].AsText()) : std::nullopt});
  }
  return entries;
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
