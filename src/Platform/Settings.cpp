#include "Platform/Settings.h"

#include <map>

#include <fmt/format.h>

#include "Engine/Core/Codec.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Yaml.h"
#include "Platform/Storage/Files.h"

namespace Platform::Settings {
namespace {

/// A settings file is written by hand, and a few kilobytes say all that there is to set. Far past that it is not
/// settings, and reading it as YAML would take seconds and a great deal of memory.
constexpr size_t kLargestFile = 1 << 20;

std::map<std::string, std::string, std::less<>> values;

void SetAll(const std::string& prefix, const Engine::Value& group) {
  for (const auto& [key, value] : group.Entries()) {
    if (value.IsMap()) {
      SetAll(prefix + key + ".", value);
    } else {
      Set(prefix + key, Engine::FromValue<std::string>(value));
    }
  }
}

template <class T>
T Read(std::string_view key, T fallback) {
  try {
    return Has(key) ? Engine::FromValue<T>(Text(key)) : fallback;
  } catch (const Engine::DataError& error) {
    Engine::Log::Warning(fmt::format("setting {}: {}", key, error.what()));
    return fallback;
  }
}

}  // namespace

void LoadFile(const std::string& path) {
  const Files::Whole file = Files::ReadWhole(path, kLargestFile, "a settings file");
  if (!file.unreadable.empty()) throw Engine::DataError(Engine::Origin::In(path), file.unreadable);
  if (!file.contents) return;
  if (const Engine::Value document = Engine::ParseYaml(*file.contents, path); !document.IsNull()) SetAll("", document);
}

void Set(std::string key, std::string value) { values[std::move(key)] = std::move(value); }

void Assign(std::string_view assignment) {
  const size_t equals = assignment.find('=');
  if (equals == assignment.npos) Engine::Value(assignment).FailExpecting("a setting written as key=value");
  Set(std::string(assignment.substr(0, equals)), std::string(assignment.substr(equals + 1)));
}

bool Has(std::string_view key) { return values.contains(key); }

std::string Text(std::string_view key, std::string_view fallback) {
  const auto found = values.find(key);
  return found == values.end() ? std::string(fallback) : found->second;
}

int Int(std::string_view key, int fallback) { return Read(key, fallback); }

bool Bool(std::string_view key, bool fallback) { return Read(key, fallback); }

}  // namespace Platform::Settings
