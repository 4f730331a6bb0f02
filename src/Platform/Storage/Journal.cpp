#include "Platform/Storage/Journal.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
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
constexpr std::string_view kNotAFile = "it is not a regular file";
/// Past this, a commit is followed by a checkpoint, which bounds what a launch may have to replay.
constexpr off_t kCheckpointPast = 256 * 1024;
/// The largest journal that is read; a larger one is set aside unread. It is checkpointed past 256 KB, and a frame's
/// record holds at most every entry of both stores, some 30 KB in a long career, so the game's own journal stays
/// under 300 KB; only a disk that refused the checkpoint's sync and took every write for hundreds of frames could grow
/// it to this. Every record's files but the last one's were written by then, though not synced.
constexpr size_t kLargestJournal = 8 << 20;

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
  const std::string path = Path();
  // The game never makes a link there, and what one leads to is not its journal.
  struct stat link {};
  const bool isLink = lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
  // Read even when it cannot be written: its records are newer than the files, and are what the stores show until the
  // disk takes them.
  const Files::Whole found = isLink ? Files::Whole{.unreadable = std::string(kNotAFile)}
                                    : Files::ReadWhole(path, kLargestJournal, "the journal");
  // A folder that refuses the renaming now has it done before the journal is opened there, at a later commit.
  setAsideLater_ = !found.unreadable.empty() && !Files::SetAside(path, found.unreadable);
  OpenFile();
  if (found.contents && !found.contents->empty()) Replay(*found.contents);
  // A replay that is not in place, or whose files are not synced yet, keeps its records; its failure has been told.
  if (journal_ < 0 || HasWaiting() || journalSize_ > 0) return;
  // A byte written and taken back: a folder or a disk that takes nothing is told at once, not at the first save.
  if (!Allowed() || !WriteAt(journal_, "\n", 0) || ftruncate(journal_, 0) != 0) Files::ReportFailure("write", path);
}

bool Journal::OpenFile() {
  const std::string path = Path();
  // What was found unreadable must not be written over, nor cut to the records read from it.
  if (setAsideLater_) {
    if (!Files::MoveAside(path)) return false;
    setAsideLater_ = false;
  }
  struct stat found {};
  const bool made = lstat(path.c_str(), &found) != 0;
  // Opening for writing is the first write; a test's refusal counts from there, as a folder's does.
  if (!Allowed()) {
    Files::ReportFailure("open", path);
    return false;
  }
  const int flags = O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  journal_ = open(path.c_str(), flags, kOwnerOnly);
  // Checked on what was opened, so that nothing can take the journal's place between a check and the open.
  if (journal_ >= 0 && (fstat(journal_, &found) != 0 || !S_ISREG(found.st_mode))) {
    close(journal_);
    journal_ = -1;
    errno = EINVAL;
  }
  if (journal_ < 0) {
    Files::ReportFailure("open", path);
    return false;
  }
  // A record synced into a journal whose name the folder has not kept would be lost with a power cut, while the files
  // that it went to might not be. On a first launch the stores' folders were made with it, and are kept by the same
  // sync.
  if (made && !SyncFolder(folder_)) Files::ReportFailure("sync", folder_);
  return true;
}

bool Journal::OpenAgain() {
  if (journal_ >= 0) return true;
  if (!OpenFile()) return false;
  // The launch could not cut away a torn record after the whole ones that it read.
  struct stat found {};
  if (fstat(journal_, &found) == 0 && found.st_size > journalSize_ && ftruncate(journal_, journalSize_) != 0) {
    Files::ReportFailure("mend", Path());
    close(journal_);
    journal_ = -1;
    return false;
  }
  return true;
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
  if (written && journalSize_ > kCheckpointPast) written = Checkpoint();
  if (written) SaveTrouble::Worked();
  return written;
}

bool Journal::Checkpoint() { return Commit() && applying_.empty() && Empty(); }

bool Journal::Empty() {
  if (journalSize_ == 0) return true;
  // One sync of the file system puts every file that the records went to on disk; only then may they go.
  if (!OpenAgain() || !Allowed() || syncfs(journal_) != 0 || ftruncate(journal_, 0) != 0) {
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
  if (!OpenAgain()) return false;
  if (!Allowed() || !WriteAt(journal_, record, journalSize_) || fdatasync(journal_) != 0) {
    Files::ReportFailure("write", Path());
    // What was cut short goes, so that the next record follows a whole one.
    if (ftruncate(journal_, journalSize_) != 0) Files::ReportFailure("mend", Path());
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
      TellDropped(rest, "");
      break;
    }
    try {
      for (Entry& entry : ParseRecord(*body)) {
        std::erase_if(entries, [&](const Entry& e) { return e.path == entry.path; });
        entries.push_back(std::move(entry));
      }
    } catch (const Engine::DataError& error) {
      TellDropped(rest, error.what());
      break;
    }
  }
  if (!entries.empty()) {
    Engine::Log::Info(fmt::format("Finishing {} saves of {} entries that were cut short", records, entries.size()));
  }
  // What was read stays in the journal until it is in place and synced; what could not be read goes, so that a
  // later record follows the last whole one. A journal that cannot be written yet is cut when it is opened again.
  journalSize_ = static_cast<off_t>(text.size() - rest.size());
  if (!rest.empty() && journal_ >= 0 && ftruncate(journal_, journalSize_) != 0) Files::ReportFailure("mend", Path());
  applying_ = std::move(entries);
  applied_ = 0;
  if (ApplyPending()) Checkpoint();
}

void Journal::TellDropped(std::string_view rest, std::string_view nonsense) {
  // Only a kill cuts the last record short; a record with others after it, or one that is all there, was damaged, and
  // those after it go with it, since they may hold values written after its own.
  const size_t after = RecordsAfterFirst(rest);
  if (nonsense.empty() && after == 0 && IsCutShort(rest)) {
    Engine::Log::Warning("A save that was cut short before it began is dropped");
  } else if (nonsense.empty()) {
    Engine::Log::Warning(
        fmt::format("A journal record that fails its check is dropped, and the {} after it with it", after));
  } else {
    Engine::Log::Warning(fmt::format("A journal record that makes no sense is dropped, and the {} after it with it: {}",
                                     after, nonsense));
  }
}

bool Journal::IsCutShort(std::string_view rest) {
  const size_t lineEnd = rest.find('\n');
  if (lineEnd == rest.npos) return std::string_view(kHeading).starts_with(rest.substr(0, kHeading.size()));
  const std::optional<size_t> length = LengthIn(rest.substr(0, lineEnd));
  return length && *length > rest.size() - lineEnd - 1;
}

std::optional<size_t> Journal::LengthIn(std::string_view line) {
  constexpr size_t kDigest = 32;
  if (!line.starts_with(kHeading)) return std::nullopt;
  line.remove_prefix(kHeading.size());
  if (line.size() < kDigest + 3 || line[0] != ' ' || line[kDigest + 1] != ' ') return std::nullopt;
  if (!std::ranges::all_of(line.substr(1, kDigest), [](char c) { return std::isxdigit(c) != 0; })) return std::nullopt;
  size_t length = 0;
  const std::string_view digits = line.substr(kDigest + 2);
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), length);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return length;
}

size_t Journal::EndOfRecord(std::string_view text, size_t at) {
  const size_t lineEnd = text.find('\n', at);
  if (lineEnd == text.npos) return text.size();
  const std::optional<size_t> length = LengthIn(text.substr(at, lineEnd - at));
  if (length && *length <= text.size() - lineEnd - 1) return lineEnd + 1 + *length;
  // A first line that is damaged says nothing of where its record ends: the next one begins at the next whole first
  // line, which no body can hold, since a body is JSON, whose texts escape their line ends.
  for (size_t next = text.find(kHeading, at + 1); next != text.npos; next = text.find(kHeading, next + 1)) {
    const size_t nextEnd = text.find('\n', next);
    if (nextEnd == text.npos) break;
    if (LengthIn(text.substr(next, nextEnd - next))) return next;
  }
  return text.size();
}

size_t Journal::RecordsAfterFirst(std::string_view text) {
  size_t count = 0;
  for (size_t at = EndOfRecord(text, 0); at < text.size(); at = EndOfRecord(text, at)) ++count;
  return count;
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

std::string Journal::Path() const { return fmt::format("{}/{}", folder_, kFileName); }

std::string Journal::Relative(const std::string& path) const {
  return path.starts_with(folder_ + "/") ? path.substr(folder_.size() + 1) : path;
}

void Journal::Tell(std::string_view step, std::string_view file) {
  if (observer) observer(file.empty() ? std::string(step) : fmt::format("{} {}", step, file));
}

}  // namespace Platform
