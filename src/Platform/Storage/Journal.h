#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// The writes of both stores that belong to one action, put on disk together. While a frame runs they wait; at its end
/// they are written to one journal file and synced, then each goes to its own file. A process killed after the journal
/// was synced has its writes finished at the next launch, before anything reads the stores; one killed earlier has
/// written nothing. So the stores always hold the state before a frame or after it, never a mix of the two.
class Journal {
 public:
  /// `folder` is the data folder. Every file written lies in one of its `stores` (sub-folder names).
  Journal(std::string folder, std::vector<std::string> stores);
  ~Journal();
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  /// Finishes what a killed process had committed, then checks that the folder takes writes, telling `SaveTrouble`
  /// when it does not.
  void Open();

  /// `contents` empty for a removal. `path` is a file of one of the stores.
  void Stage(const std::string& path, std::optional<std::string> contents);
  /// Forgets a staged write of `path`.
  void Drop(const std::string& path);
  /// Forgets every staged write into `folder`.
  void DropAllIn(const std::string& folder);

  /// Writes what waits now, unless a frame is running. False when the disk refused; the writes then wait for the next
  /// commit.
  bool Settle();
  /// Writes what waits. False when the disk refused; what was refused waits for the next commit.
  bool Commit();
  bool HasWaiting() const { return !staged_.empty() || !applying_.empty(); }

  /// Called at the start of a commit that has something to write, so that writes held elsewhere join it.
  std::function<void()> beforeCommit;

  /// For tests that end the process between writes: told of each step, "stage", "journal", "apply" and "synced"
  /// followed by the file that it concerns.
  static inline std::function<void(std::string_view)> observer;

 private:
  struct Entry {
    std::string path;
    std::optional<std::string> contents;
  };

  bool WriteJournal();
  bool ApplyPending();
  void ClearJournal();
  void Replay(std::string_view text);
  std::optional<std::string> PathIn(std::string_view relative) const;
  std::string Relative(const std::string& path) const;
  static void Tell(std::string_view step, std::string_view file = "");

  std::string folder_;
  std::vector<std::string> stores_;
  int journal_ = -1;
  bool committing_ = false;
  std::vector<Entry> staged_;
  /// A commit under way: its journal is on disk, and `applied_` of its entries are in their own files.
  std::vector<Entry> applying_;
  size_t applied_ = 0;
  bool journalWritten_ = false;
};

}  // namespace Platform
