#include "Engine/Core/Content.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "Engine/Core/Yaml.h"

namespace Engine::Content {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> folders;
std::map<std::string, Value, std::less<>> documents;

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

bool Exists(std::string_view file) { return documents.contains(file) || Locate(file).has_value(); }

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
  if (const auto known = documents.find(file); known != documents.end()) return known->second;
  const std::string text = ReadText(file);
  return documents.emplace(file, ParseYaml(text, Locate(file).value_or(std::string(file)))).first->second;
}

}  // namespace Engine::Content
