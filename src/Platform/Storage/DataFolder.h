#pragma once

#include <string>
#include <string_view>

namespace Platform {

class KeyFiles;

/// The folder that holds everything the game remembers. One process has it at a time.
namespace DataFolder {

/// Makes the folder if need be, locks it and opens the stores. Throws, with a message for the user, when it cannot be
/// made or another game has it.
void Open(const std::string& path);
/// Writes what is still waiting and gives the folder up. The lock also ends with the process, however that ends.
void Close();

// These throw while no folder is open.
/// The path of a file of the game's own in the folder.
std::string PathOf(std::string_view name);
KeyFiles& SaveFiles();
KeyFiles& PreferenceFiles();

}  // namespace DataFolder
}  // namespace Platform
