#pragma once

#include <span>
#include <string_view>

#include "Engine/Core/Value.h"
#include "Game/Foundation/Tables/SerializableSet.h"

/// Fills the game's tables from the table asset.
class Deserializer {
 public:
  /// Adds every row of every table, and stops with a `DataError` at the first that is malformed or whose key is taken.
  /// So a second call changes nothing.
  static void Deserialize(const SerializableSet& set);

  /// Swaps all rows of one table, such as "UpgradeFuels", for others. For tests and tools.
  static void Replace(std::string_view table, const Engine::Value::List& rows);

  /// Logs an error for each table with a missing or unknown column, a cell of the wrong type, or keys that do not run
  /// from 0 without a gap. It loads nothing.
  static void Check(const SerializableSet& set);

 private:
  struct Table;

  template <class Row>
  static Table TableOf(std::string_view name);
  static std::span<const Table> Tables();
};
