#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Value.h"

namespace Platform {

/// A folder with one JSON file a key, which is what both stores are made of. Each file is read once: the data folder's
/// lock keeps other writers out.
class KeyFiles {
 public:
  explicit KeyFiles(std::string folder) : folder_(std::move(folder)) {}

  /// Nothing for an entry that is missing, or that is unreadable and has been set aside.
  const std::optional<Engine::Value>& Read(std::string_view key) { return Entry(key); }
  // These return false, and keep the old value, when the disk refuses.
  bool Write(std::string_view key, const Engine::Value& value);
  bool Remove(std::string_view key);
  void RemoveAll();
  void SetAside(std::string_view key, std::string_view reason);

  /// Whatever the key holds, its file lies in the folder and has a name that every file system takes.
  std::string PathOf(std::string_view key) const;

 private:
  std::optional<Engine::Value>& Entry(std::string_view key);

  std::string folder_;
  std::map<std::string, std::optional<Engine::Value>, std::less<>> known_;
};

}  // namespace Platform
