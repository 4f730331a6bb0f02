#pragma once

#include <string>
#include <string_view>

/// Integers in the save store with a checksum beside them, so that one edited outside the game reads as 0.
namespace AntiCheat {

void SetInt(std::string_view key, int value);
/// A missing checksum is rebuilt. A wrong one is logged and left as it is.
int GetInt(std::string_view key, int defaultValue = 0);
/// The checksum text.
std::string md5(std::string_view key, int value);
/// Throws, with a message for the user, when the setting "save.salt" is not 19 ASCII characters. With such a salt
/// every guarded count would read as tampered with, and the next write of each would store its 0 for good.
void CheckSalt();

}  // namespace AntiCheat
