#pragma once

#include <string_view>

#include "Game/NetSdk/Wire/DictionaryUtils.h"
#include "Platform/Storage/SaveStore.h"

/// The save store as the online services use it. A message or record is stored in its wire form.
namespace SaveLoadHandler {

template <class T>
concept WireRecord = std::is_empty_v<T> || requires {
  &T::ListFields;
};

/// Lets the store read a wire record, or none.
template <class T>
struct StoredRecord {
  static StoredRecord FromValue(const Engine::Value& from) {
    T record;
    return from.IsNull() ? StoredRecord() : StoredRecord{TesNet::DictionaryUtils::Decode(record, from)};
  }

  std::optional<T> record;
};

inline bool Exist(std::string_view key) { return Platform::SaveStore::Exists(key); }
inline void DeleteKey(std::string_view key) { Platform::SaveStore::Delete(key); }

/// Nothing when the key holds no `T`.
template <class T>
std::optional<T> Load(std::string_view key) {
  if constexpr (WireRecord<T>) {
    return Platform::SaveStore::Load<StoredRecord<T>>(key).record;
  } else {
    return Platform::SaveStore::Load<std::optional<T>>(key);
  }
}

template <class T>
void Save(std::string_view key, const T& value) {
  Platform::SaveStore::Save(key, value);
}

template <WireRecord T>
void Save(std::string_view key, const std::optional<T>& record) {
  Platform::SaveStore::SaveValue(key, TesNet::DictionaryUtils::encode(record));
}

}  // namespace SaveLoadHandler
