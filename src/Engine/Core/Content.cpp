#include "Engine/Core/Content.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "Engine/Core/Yaml.h"

namespace Engine::Content {
namespace {

namespace fs = std::filesystem;

constexpr int kMostReaders = 8;

std::vector<fs::path> folders;
// Never erased from, so that what `Document` gives stays valid while other threads add to it.
std::map<std::string, Value, std::less<>> documents;
std::mutex documentsLock;

const Value* Parsed(std::string_view file) {
  const std::scoped_lock locked(documentsLock);
  const auto known = documents.find(file);
  return known == documents.end() ? nullptr : &known->second;
}

bool StaysInside(const fs::path& file) { return file.is_relative() && std::ranges::find(file, "..") == file.end(); }

}  // namespace

void AddFolder(const std::string& folder) { folders.insert(folders.begin(), folder); }

std::optional<std::string> Locate(std::string_view file) {
  if (!StaysInside(file)) return std::nullopt;
  for (const fs::path& folder : folders) {
    std::error_code error;
    if (fs::is_regular_file(folder / file, error)) return (folder / file).string();
  }
  return std::nullopt;
}

bool Exists(std::string_view file) { return Parsed(file) || Locate(file).has_value(); }

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
  std::set<std::string> names;
  for (const fs::path& root : folders) {
    const fs::path base = root / folder;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(base, error)) {
      if (entry.path().extension() != extension) continue;
      names.insert(entry.path().lexically_relative(base).replace_extension().string());
    }
  }
  return {names.begin(), names.end()};
}

std::string ReadText(std::string_view file) {
  const std::ifstream stream(Locate(file).value_or(""), std::ios::binary);
  if (!stream)
    throw DataError(Origin::In(std::string(file)), "no such file in the content folder, or it cannot be read");
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

const Value& Document(std::string_view file) {
  if (const Value* known = Parsed(file)) return *known;
  Value parsed = ParseYaml(ReadText(file), Locate(file).value_or(std::string(file)));
  // Another thread may have parsed it meanwhile; either copy will do.
  const std::scoped_lock locked(documentsLock);
  return documents.try_emplace(std::string(file), std::move(parsed)).first->second;
}

void ReadAhead(const std::vector<std::string>& files) {
  std::atomic<size_t> next = 0;
  const auto read = [&] {
    for (size_t i = next++; i < files.size(); i = next++) {
      try {
        Document(files[i]);
      } catch (...) {
        // Reported when the file is asked for again, on the main thread: an exception must not end a reader.
      }
    }
  };
  const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostReaders);
  std::vector<std::jthread> readers;
  for (size_t i = 1; i < std::min<size_t>(threads, files.size()); ++i) readers.emplace_back(read);
  read();
}

}  // namespace Engine::Content
