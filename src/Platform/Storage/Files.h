#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whole files that only their owner may read. A failure is logged as a warning and changes nothing.
namespace Platform::Files {

bool Exists(const std::string& path);
/// Nothing when the file is missing or cannot be read.
std::optional<std::string> Read(const std::string& path);
/// However the process ends, the file holds either its old contents or the new.
bool Write(const std::string& path, std::string_view contents);
/// True when the file is gone, also when there was none.
bool Remove(const std::string& path);
/// Renames a file that makes no sense, so that it is out of the way and can still be looked at.
void SetAside(const std::string& path, std::string_view reason);

}  // namespace Platform::Files
