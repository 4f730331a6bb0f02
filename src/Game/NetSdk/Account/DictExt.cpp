/*
 * Edits the caller's map in place, then stores it under kSaveKey, from which
 * AccountManager::DictWhatChanged loads when its own map is empty.
 */
#include "Game/NetSdk/Account/DictExt.h"

#include "Game/NetSdk/SaveLoadHandler.h"

namespace DictExt {

void AddExt(Map& map, int key, std::string_view value) {
  // On a duplicate key emplace keeps the old reason, and the throw skips the save.
  if (!map.emplace(key, value).second)
    throw std::invalid_argument("update " + std::to_string(key) + " is already pending");
  SaveLoadHandler::Save(kSaveKey, map);
}

void RemoveExt(Map& map, int key) {
  if (map.erase(key) > 0) SaveLoadHandler::Save(kSaveKey, map);
}

void ClearExt(Map& map) {
  map.clear();
  SaveLoadHandler::Save(kSaveKey, map);
}

}  // namespace DictExt
