#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Value.h"

/// The game's files. They are named relative to the content folder, such as "tables/Zone.csv".
namespace Engine::Content {

/// Adds a folder to look in, ahead of those added before. Call it before anything is loaded from it.
void AddFolder(const std::string& folder);

/// The file's path on disk, if it exists. A name that would leave the content folder finds nothing.
std::optional<std::string> Locate(std::string_view file);
bool Exists(std::string_view file);

/// The sorted names, without folder and extension, of the files at any depth under `folder`:
/// `List("templates", ".yaml")` gives "enemies/Scout" and so on.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

/// Throws `DataError` when the file cannot be read.
std::string ReadText(std::string_view file);

/// A YAML file, parsed the first time that it is asked for. Throws `DataError`. Safe on any thread.
const Value& Document(std::string_view file);

}  // namespace Engine::Content
