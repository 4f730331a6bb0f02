#pragma once

#include "Game/NetSdk/Wire/Message.h"

/// Between a message or record and the map that travels.
namespace TesNet::DictionaryUtils {

/// A message's own fields come first, and then those of its base.
template <class T>
Engine::Value encode(const T& obj) {
  if constexpr (std::is_base_of_v<IMessage, T>) {
    return Fields::Write(IMessage::Whole{const_cast<T&>(obj)});
  } else {
    return Fields::Write(obj);
  }
}

template <class T>
Engine::Value encode(const std::optional<T>& obj) {
  return obj ? encode(*obj) : Engine::Value();
}

/// Throws `DataError` for a value that does not fit its field.
template <class T>
T& Decode(T& ret, const Engine::Value& dictionary) {
  if constexpr (std::is_base_of_v<IMessage, T>) {
    IMessage::Whole whole{ret};
    Fields::Fill(whole, dictionary);
  } else {
    Fields::Fill(ret, dictionary);
  }
  return ret;
}

}  // namespace TesNet::DictionaryUtils
