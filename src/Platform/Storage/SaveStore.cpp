/*
 * Forwards each call to the key files of the save folder, which do the caching and the writing. No
 * state is kept here.
 */
#include "Platform/Storage/SaveStore.h"

#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/KeyFiles.h"

namespace Platform::SaveStore {

using DataFolder::SaveFiles;

bool Exists(std::string_view key) { return SaveFiles().Read(key).has_value(); }

std::optional<Engine::Value> FindValue(std::string_view key) { return SaveFiles().Read(key); }

bool SaveValue(std::string_view key, const Engine::Value& value) { return SaveFiles().Write(key, value); }

bool Delete(std::string_view key) { return SaveFiles().Remove(key); }

// Find calls this when a stored value does not convert to the type asked for.
void Detail::SetAside(std::string_view key, std::string_view reason) { SaveFiles().SetAside(key, reason); }

}  // namespace Platform::SaveStore
