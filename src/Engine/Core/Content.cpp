#include "Engine/Core/Content.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>

#include "Engine/Core/Yaml.h"

namespace Engine::Content {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> folders;
// Never erased from, so that what `Document` gives stays valid while other threads add to it.
std::map<std::string, Value, std::less<>> documents;
std::mutex documentsLock;
std::set<std::string, std::less<>> reading;
std::condition_variable documentRead;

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
    // Worked out on the text of each path, which a scene's load asks for often: a path's parts cost far more.
    const size_t skipped = base.native().size() + (base.native().ends_with('/') ? 0 : 1);
    std::error_code error;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(base, error)) {
      const std::string& path = entry.path().native();
      const size_t nameStart = path.rfind('/') + 1;
      // A name that only starts with a dot, such as ".yaml", has no extension.
      if (!path.ends_with(extension) || path.size() - nameStart <= extension.size()) continue;
      names.insert(path.substr(skipped, path.size() - skipped - extension.size()));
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
  std::unique_lock locked(documentsLock);
  // A file that another thread is parsing is waited for rather than parsed twice.
  documentRead.wait(locked, [&] { return !reading.contains(file); });
  if (const auto known = documents.find(file); known != documents.end()) return known->second;
  reading.emplace(file);
  locked.unlock();
  std::optional<Value> parsed;
  std::exception_ptr error;
  try {
    parsed = ParseYaml(ReadText(file), Locate(file).value_or(std::string(file)));
  } catch (...) {
    // Those that waited for it parse it again, and each reports the error itself.
    error = std::current_exception();
  }
  locked.lock();
  reading.erase(reading.find(file));
  documentRead.notify_all();
  if (error) std::rethrow_exception(error);
  return documents.try_emplace(std::string(file), std::move(*parsed)).first->second;
}

}  // namespace Engine::Content
