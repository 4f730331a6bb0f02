#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Core/Value.h"

namespace TesNet {

// On the wire a null text is not an empty one, nor is an absent list or record.
using Text = std::optional<std::string>;
template <class T>
using List = std::optional<std::vector<T>>;

namespace Extension {
template <class Field>
inline constexpr bool IsGenericList = false;
template <class T>
inline constexpr bool IsGenericList<List<T>> = true;
}  // namespace Extension

/// What a message or record names its fields to, once and in wire order, in its `ListFields`. That one list either
/// writes the fields to a map or fills them from one. Filling throws `DataError`.
class Fields {
 public:
  template <class Record>
  static Engine::Value Write(const Record& record) {
    Fields fields(nullptr);
    if constexpr (!std::is_empty_v<Record>) const_cast<Record&>(record).ListFields(fields);  // changes nothing
    return std::move(fields.written_);
  }

  template <class Record>
  static void Fill(Record& record, const Engine::Value& from) {
    if (!from.IsMap() && !(from.IsNull() && std::is_empty_v<Record>)) from.Fail("expected an object");
    Fields fields(&from);
    if constexpr (!std::is_empty_v<Record>) record.ListFields(fields);
  }

  template <class T>
  void operator()(std::string_view name, T& field) {
    if (source_ == nullptr) {
      if (IsSent(field)) written_.emplace_back(name, ToWire(field));
    } else if (const Engine::Value* found = source_->Find(name)) {
      try {
        FromWire(field, *found);
      } catch (const Engine::DataError& error) {
        throw error.Within(name);
      }
    }
  }

  /// A constant is sent like a field, and fails a message that names it.
  void Constant(std::string_view name, Engine::Value value);

 private:
  explicit Fields(const Engine::Value* source) : source_(source) {}

  template <class T>
  static bool IsSent(const T& field) {
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, Text>) {
      return true;
    } else {
      return field.has_value();
    }
  }

  template <class T>
  static Engine::Value ToWire(const T& field) {
    if constexpr (std::is_arithmetic_v<T>) {
      return field;
    } else if constexpr (Extension::IsGenericList<T>) {
      Engine::Value::List items;
      for (const auto& item : *field) items.push_back(ToWire(item));
      return items;
    } else {
      return Write(field);
    }
  }
  template <class Record>
  requires(!Extension::IsGenericList<std::optional<Record>>) static Engine::Value
      ToWire(const std::optional<Record>& field) {
    return Write(*field);
  }
  static Engine::Value ToWire(const Text& field) { return field ? Engine::Value(*field) : Engine::Value(); }

  static void FromWire(bool& field, const Engine::Value& from);
  static void FromWire(int& field, const Engine::Value& from);
  static void FromWire(int64_t& field, const Engine::Value& from);
  static void FromWire(float& field, const Engine::Value& from);
  static void FromWire(double& field, const Engine::Value& from);
  static void FromWire(Text& field, const Engine::Value& from);
  template <class T>
  static void FromWire(List<T>& field, const Engine::Value& from) {
    field.emplace();
    for (const Engine::Value& item : from.Items()) FromWire(field->emplace_back(), item);
  }
  template <class Record>
  static void FromWire(std::optional<Record>& field, const Engine::Value& from) {
    field = Record{};
    Fill(*field, from);
  }
  template <class Record>
  static void FromWire(Record& element, const Engine::Value& from) {
    Fill(element, from);
  }

  const Engine::Value* source_;
  Engine::Value::Map written_;
};

}  // namespace TesNet
