#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace Platform {

/// The writes of both stores that belong to one action, put on disk together. While a frame runs they wait; at its end
/// they are appended to the journal file as one record, which is synced, and then each goes to its own file, unsynced.
/// A process killed after the record was synced has its writes finished at the next launch, before anything reads the
/// stores; one killed earlier has written nothing. So the stores always hold the state before a frame or after it,
/// never a mix. The journal keeps its records until a checkpoint syncs the files they went to: at a pause, at quit,
/// and when it has grown large.
class Journal {
 public:
  /// `folder` is the data folder. Every file written lies in one of its `stores` (sub-folder names).
  Journal(std::string folder, std::vector<std::string> stores);
  ~Journal();
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  /// Finishes what a killed process had committed, then checks that the folder takes writes, telling `SaveTrouble`
  /// when it does not. A journal that cannot be written is still read, and what it holds waits for the disk; it is
  /// opened again at each later commit.
  void Open();

  /// `contents` empty for a removal. `path` is a file of one of the stores.
  void Stage(const std::string& path, std::optional<std::string> contents);
  /// Forgets a staged write of `path`.
  void Drop(const std::string& path);
  /// Forgets every write into `folder` that waits, and checkpoints, before the folder is emptied outside the journal.
  void DropAllIn(const std::string& folder);

  /// Writes what waits now, unless a frame is running. False when the disk refused; the writes then wait for the next
  /// commit.
  bool Settle();
  /// Writes what waits. False when the disk refused; what was refused waits for the next commit.
  bool Commit();
  /// Commits, then syncs the stores' files and empties the journal.
  bool Checkpoint();
  bool HasWaiting() const { return !staged_.empty() || !applying_.empty(); }
  /// The latest write of `path` that is not in its file yet: its contents, or nothing for a removal; null when there is
  /// none. Until the disk takes it, this is what the file holds.
  const std::optional<std::string>* Waiting(const std::string& path) const;

  /// Called at the start of a commit that has something to write, so that writes held elsewhere join it.
  std::function<void()> beforeCommit;

  /// For tests that end the process between writes: told of each step, "stage", "journal", "apply" and "checkpoint",
  /// followed by the file that it concerns.
  static inline std::function<void(std::string_view)> observer;

 private:
  struct Entry {
    std::string path;
    std::optional<std::string> contents;
  };

  std::string Path() const;
  /// Opens the journal's file for writing, making it if need be, with what is not a regular file set aside first.
  bool OpenFile();
  /// A journal that could not be opened at launch is tried again at each commit, from the whole records read then.
  bool OpenAgain();
  /// Syncs the files that the records went to, all of which are in place, and empties the journal.
  bool Empty();
  bool AppendRecord();
  bool ApplyPending();
  void Replay(std::string_view text);
  /// Logs why the replay stops at the record that `rest` starts with: cut short by a kill, damaged, or not the stores'.
  static void TellDropped(std::string_view rest, std::string_view nonsense);
  /// Whether `rest` is the start of a record that a kill cut short, with nothing after it.
  static bool IsCutShort(std::string_view rest);
  /// The body's length that a record's first `line`, without its end, gives; nothing when it is not such a line.
  static std::optional<size_t> LengthIn(std::string_view line);
  /// Where the record that starts at `at` in `text` ends, whole or damaged.
  static size_t EndOfRecord(std::string_view text, size_t at);
  /// The records, whole or not, that follow the one that `text` starts with.
  static size_t RecordsAfterFirst(std::string_view text);
  /// The body of the whole record that `rest` starts with, which it then skips; nothing for a torn one.
  static std::optional<std::string_view> NextRecord(std::string_view& rest);
  std::vector<Entry> ParseRecord(std::string_view body) const;
  std::optional<std::string> PathIn(std::string_view relative) const;
  std::string Relative(const std::string& path) const;
  static void Tell(std::string_view step, std::string_view file = "");

  std::string folder_;
  std::vector<std::string> stores_;
  int journal_ = -1;
  /// What lay at the journal's name could not be read as one, and the folder refused to have it renamed at launch.
  bool setAsideLater_ = false;
  bool committing_ = false;
  std::vector<Entry> staged_;
  /// A commit under way: its record is in the journal, and `applied_` of its entries are in their own files.
  std::vector<Entry> applying_;
  size_t applied_ = 0;
  /// The length of the journal's whole records.
  off_t journalSize_ = 0;
};

}  // namespace Platform
