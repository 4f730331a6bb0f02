/*
 * Keeps parsed JSON values in memory in front of a folder with one file a key. Reads and changes
 * go through Entry, which loads a key on first use and remembers the result, absence included. A
 * change then goes straight to its file or, with a journal, is staged there and settled.
 */
#include "Platform/Storage/KeyFiles.h"

#include <filesystem>

#include <fmt/format.h>

#include "Engine/Core/Json.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Journal.h"
#include "Platform/Storage/Md5.h"

namespace Platform {
namespace {

constexpr size_t kLongestStem = 100;

bool IsPlain(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
}

// A parse error becomes the reason in unreadable, so malformed files are set aside in the same way
// as those that ReadWhole rejects.
std::optional<Engine::Value> ReadFile(const std::string& path) {
  Files::Whole file = Files::ReadWhole(path, KeyFiles::kLargestEntry, "an entry");
  try {
    if (file.contents) return Engine::ParseJson(*file.contents);
  } catch (const Engine::DataError& error) {
    file.unreadable = error.what();
  }
  if (!file.unreadable.empty()) Files::SetAside(path, file.unreadable);
  return std::nullopt;
}

}  // namespace

bool KeyFiles::Write(std::string_view key, const Engine::Value& value) {
  std::optional<Engine::Value>& entry = Entry(key);
  if (entry == value) return true;
  if (!journal_) {
    // The disk comes first here, so that a refused write leaves the old value in memory.
    if (!Files::Write(PathOf(key), Engine::ToJson(value))) return false;
    entry = value;
    return true;
  }
  entry = value;
  journal_->Stage(PathOf(key), Engine::ToJson(value));
  return journal_->Settle();
}

bool KeyFiles::Remove(std::string_view key) {
  std::optional<Engine::Value>& entry = Entry(key);
  if (!entry) return true;
  if (!journal_) {
    if (Files::Remove(PathOf(key))) entry.reset();
    return !entry;
  }
  entry.reset();
  journal_->Stage(PathOf(key), std::nullopt);
  return journal_->Settle();
}

void KeyFiles::RemoveAll() {
  // At once, and alone: what waited for this folder would only be removed again.
  if (journal_) journal_->DropAllIn(folder_);
  std::error_code ignored;
  for (const auto& file : std::filesystem::directory_iterator(folder_, ignored)) Files::Remove(file.path());
  known_.clear();
}

void KeyFiles::SetAside(std::string_view key, std::string_view reason) {
  // The key stays known as absent. Its staged write is dropped too, or the next commit would bring
  // the entry back.
  Entry(key).reset();
  if (journal_) journal_->Drop(PathOf(key));
  Files::SetAside(PathOf(key), reason);
}

std::string KeyFiles::PathOf(std::string_view key) const {
  std::string stem;
  // The percent sign is itself escaped, which keeps short keys apart: a/b gives a%2Fb, while a%2Fb
  // gives a%252Fb.
  for (const char c : key) stem += IsPlain(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<uint8_t>(c));
  // The digest covers the whole key, so long keys that share their first 100 characters still
  // differ. The longest name is 100 + 1 + 32 + 5 = 138 characters.
  if (stem.size() > kLongestStem) stem = fmt::format("{}~{}", stem.substr(0, kLongestStem), Md5Hex(key));
  return fmt::format("{}/{}.json", folder_, stem);
}

std::optional<Engine::Value>& KeyFiles::Entry(std::string_view key) {
  auto found = known_.find(key);
  if (found == known_.end()) found = known_.emplace(key, ReadEntry(key)).first;
  return found->second;
}

std::optional<Engine::Value> KeyFiles::ReadEntry(std::string_view key) const {
  const std::string path = PathOf(key);
  // A replayed journal that the disk has not taken yet holds newer values than the files.
  const std::optional<std::string>* waiting = journal_ ? journal_->Waiting(path) : nullptr;
  if (!waiting) return ReadFile(path);
  try {
    // A null pointer meant that nothing waits; an empty optional behind it is a waiting removal,
    // which hides the file.
    return *waiting ? std::optional(Engine::ParseJson(**waiting)) : std::nullopt;
  } catch (const Engine::DataError&) {
    return std::nullopt;
  }
}

}  // namespace Platform
