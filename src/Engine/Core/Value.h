#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// The place in a file that a value was read from.
struct Origin {
  const std::string* file = nullptr;
  int line = 0;

  static Origin In(const std::string& file, int line = 0);
  /// "file:line"; empty for a value that came from no file.
  std::string ToString() const;
};

/// Data that is malformed, or is not what its reader asked for. The message starts with file and line, when known.
class DataError : public std::runtime_error {
 public:
  DataError(Origin origin, const std::string& problem);

  /// The same error, said to lie within `field`.
  DataError Within(std::string_view field) const;

 private:
  DataError(Origin origin, std::string field, std::string problem);

  Origin origin_;
  std::string field_;
  std::string problem_;
};

/// An immutable tree of plain data, cheap to copy: what YAML, JSON and a table row are read into, and written from.
class Value {
 public:
  enum class Kind { Null, Bool, Integer, Real, Text, List, Map };
  using List = std::vector<Value>;
  using Map = std::vector<std::pair<std::string, Value>>;  // in the order written

  Value() = default;
  Value(bool value) : data_(value) {}
  Value(int value) : data_(int64_t{value}) {}
  Value(int64_t value) : data_(value) {}
  Value(double value) : data_(value) {}
  /// Kept as the shortest decimal that reads back the same, so that 0.1f is written as 0.1.
  Value(float value);
  Value(std::string text) : data_(std::move(text)) {}
  Value(std::string_view text) : data_(std::string(text)) {}
  Value(const char* text) : data_(std::string(text)) {}
  Value(List items);
  Value(Map entries);

  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  Kind GetKind() const { return static_cast<Kind>(data_.index()); }
  bool IsNull() const { return GetKind() == Kind::Null; }
  bool IsText() const { return GetKind() == Kind::Text; }
  bool IsList() const { return GetKind() == Kind::List; }
  bool IsMap() const { return GetKind() == Kind::Map; }

  // These throw `DataError` for a value of another kind. Text that spells a number or a boolean counts as one, and a
  // number or a boolean counts as its text, because YAML and CSV do not tell them apart.
  bool AsBool() const;
  int AsInt() const;
  int64_t AsInt64() const;
  float AsFloat() const;
  double AsDouble() const;
  std::string AsText() const;
  const List& Items() const;
  const Map& Entries() const;

  /// A map's entry; null when there is none, or this is not a map.
  const Value* Find(std::string_view key) const;
  /// A map's entry; a null value when there is none, or this is not a map.
  const Value& operator[](std::string_view key) const;

  Origin GetOrigin() const { return origin_; }
  Value At(Origin origin) const;
  [[noreturn]] void Fail(const std::string& problem) const;
  /// Fails with "expected <what>, found ...".
  [[noreturn]] void FailExpecting(std::string_view what) const;

  /// Compares the data, wherever it came from.
  bool operator==(const Value& other) const;

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, std::shared_ptr<const List>,
               std::shared_ptr<const Map>>
      data_;
  Origin origin_;
};

}  // namespace Engine
