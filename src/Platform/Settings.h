#pragma once

#include <string>
#include <string_view>

/// The installation's settings, by dotted key such as "server.url". Whoever reads one gives its default.
/// docs/settings.md lists them.
namespace Platform::Settings {

/// Reads a YAML file, in which nested maps spell dotted keys. A missing file is fine; a broken one throws `DataError`.
void LoadFile(const std::string& path);

void Set(std::string key, std::string value);
/// Takes "key=value", as `--set` gives it. Throws `DataError` when there is no "=".
void Assign(std::string_view assignment);

bool Has(std::string_view key);
std::string Text(std::string_view key, std::string_view fallback = "");
// A value of the wrong kind is logged as a warning and reads as the fallback.
int Int(std::string_view key, int fallback = 0);
bool Bool(std::string_view key, bool fallback = false);

}  // namespace Platform::Settings
