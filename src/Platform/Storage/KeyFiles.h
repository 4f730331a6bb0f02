#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Value.h"

namespace Platform {

class Journal;

/// A folder with one JSON file a key, which is what both stores are made of. Each file is read once: the data folder's
/// lock keeps other writers out. With a journal, writes wait in it and land with the others of the same frame; without
/// one, each is written at once.
class KeyFiles {
 public:
  /// The largest file that is read as an entry; a larger one is set aside unread. A long career's largest entry, the
  /// account's list of pending updates, stays under 3 KB, and reading JSON takes some 40 times its size in memory.
  static constexpr size_t kLargestEntry = 1 << 20;

  explicit KeyFiles(std::string folder, Journal* journal = nullptr) : folder_(std::move(folder)), journal_(journal) {}

  /// Nothing for an entry that is missing, or that is unreadable and has been set aside.
  const std::optional<Engine::Value>& Read(std::string_view key) { return Entry(key); }
  // Reads see these at once. They return false when the disk refuses: without a journal the old value then stays; with
  // one, the new value stays and waits in the journal for a later try.
  bool Write(std::string_view key, const Engine::Value& value);
  bool Remove(std::string_view key);
  void RemoveAll();
  void SetAside(std::string_view key, std::string_view reason);

  /// Whatever the key holds, its file lies in the folder and has a name that every file system takes.
  std::string PathOf(std::string_view key) const;

 private:
  std::optional<Engine::Value>& Entry(std::string_view key);
  std::optional<Engine::Value> ReadEntry(std::string_view key) const;

  std::string folder_;
  Journal* journal_;
  std::map<std::string, std::optional<Engine::Value>, std::less<>> known_;
};

}  // namespace Platform
