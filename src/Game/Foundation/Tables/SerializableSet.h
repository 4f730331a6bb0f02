#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Value.h"

/// The table asset: a content folder with one CSV file a table. Content writes it as the folder's name.
struct SerializableSet {
  static SerializableSet FromValue(const Engine::Value& from) { return {from.AsText()}; }
  Engine::Value ToValue() const { return folder; }

  /// Throws `DataError` when the table's file is missing or malformed.
  Engine::Value::List Rows(std::string_view table) const;

  std::string folder = "tables";
};
