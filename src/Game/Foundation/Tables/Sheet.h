#pragma once

#include <algorithm>
#include <map>
#include <typeinfo>

namespace Engine {
template <class T>
class Schema;
}

/// Throws `std::out_of_range`.
[[noreturn]] void FailMissingRow(const std::type_info& sheet, int key);

/// The base of a table's row record, which gives it the table itself: every row, under the value of its first field.
/// `Deserializer` fills it once, and nothing changes it afterwards.
template <class Row>
class Sheet {
 public:
  /// Throws `std::out_of_range` for a key that the table does not hold.
  static const Row& Get(int key) {
    const auto found = dictionary.find(key);
    if (found == dictionary.end()) FailMissingRow(typeid(Row), key);
    return found->second;
  }

  /// A key beyond either end gives the row at that end.
  static const Row& GetClamped(int key) { return Get(std::max(0, std::min(key, Count() - 1))); }

  static const std::map<int, Row>& GetDictionary() { return dictionary; }
  static int Count() { return static_cast<int>(dictionary.size()); }

 private:
  friend class Deserializer;

  static inline std::map<int, Row> dictionary;
};
