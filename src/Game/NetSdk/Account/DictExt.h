#pragma once

#include <map>
#include <string>
#include <string_view>

/// Changes to the account's pending updates, each of which saves the whole map.
namespace DictExt {

/// The reason for each update, by its sequence number.
using Map = std::map<int, std::string>;

inline constexpr std::string_view kSaveKey = "key_what_changed";

/// Throws when the key is there already.
void AddExt(Map& map, int key, std::string_view value);
void RemoveExt(Map& map, int key);
void ClearExt(Map& map);

}  // namespace DictExt
