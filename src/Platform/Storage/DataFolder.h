#pragma once

#include <string>
#include <string_view>

namespace Platform {

class Journal;
class KeyFiles;

/// The folder that holds everything the game remembers. One process has it at a time.
namespace DataFolder {

/// Makes the folder if need be, locks it and opens the stores, after finishing any save that a killed process had
/// begun. Throws, with a message for the user, when it cannot be made or another game has it. A folder that cannot be
/// written is told to `SaveTrouble` at once.
void Open(const std::string& path);
/// Writes what is still waiting and gives the folder up. The lock also ends with the process, however that ends.
void Close();

// These throw while no folder is open.
/// The path of a file of the game's own in the folder.
std::string PathOf(std::string_view name);
KeyFiles& SaveFiles();
KeyFiles& PreferenceFiles();
/// The writes of both stores, which wait for the end of the frame and are committed together.
Journal& Writes();

}  // namespace DataFolder
}  // namespace Platform
