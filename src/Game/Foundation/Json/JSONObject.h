#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// A conversion that the value's type does not allow.
class InvalidCast : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

/// One changeable JSON value, held by `Ptr`. JSON's null is an empty pointer. A document can be built in one chain:
///
///     JSONObject::CreateObject()->AddObject("plane")->AddItem("hp", 120)->Next()->AddItem("won", true)
///
/// An operation that does not fit the type throws `std::invalid_argument` or `InvalidCast`, and a key or an index that
/// is not there `std::out_of_range`.
class JSONObject : public std::enable_shared_from_this<JSONObject> {
 public:
  /// The last is also the type of a value that holds nothing. It cannot be spelled NULL, which is a macro.
  enum class TYPE { OBJECT, LIST, STRING, DOUBLE, LONG, BOOL, NULL_ };
  using Ptr = std::shared_ptr<JSONObject>;
  using Dictionary = std::vector<std::pair<std::string, Ptr>>;  // in order of insertion
  using List = std::vector<Ptr>;

  JSONObject() = default;
  /// Takes whatever `SetData` takes.
  template <class T>
  requires(!std::same_as<T, JSONObject>) explicit JSONObject(T value) { SetData(std::move(value)); }

  /// A new value. One that is a `Ptr` already, or null, is passed through.
  template <class T>
  static Ptr Wrap(T value) {
    if constexpr (std::convertible_to<T, Ptr>) {
      return value;
    } else {
      return std::make_shared<JSONObject>(std::move(value));
    }
  }
  static Ptr CreateObject() { return Wrap(Dictionary()); }
  static Ptr CreateList() { return Wrap(List()); }

  void SetData(Dictionary entries) { _value = std::move(entries); }
  void SetData(List items) { _value = std::move(items); }
  void SetData(std::string text) { _value = std::move(text); }
  void SetData(const char* text);
  void SetData(bool value) { _value = value; }
  void SetData(std::floating_point auto value) { _value = static_cast<double>(value); }
  void SetData(std::integral auto value) { _value = static_cast<int64_t>(value); }

  TYPE GetType() const { return static_cast<TYPE>(_value.index()); }
  int Count() const;
  Ptr operator[](std::string_view key) const;
  /// Of an object, the value of the entry in that place, or nothing.
  Ptr operator[](int index) const;
  void Set(std::string_view key, Ptr value);
  void Set(int index, Ptr value);

  Dictionary& ToDictionary();
  const Dictionary& ToDictionary() const;
  List& ToList();
  const List& ToList() const;
  const std::string& ToText() const;
  // A boolean, and a text that spells a number, count as numbers.
  double ToDouble() const;
  float ToFloat() const { return static_cast<float>(ToDouble()); }
  int64_t ToLong() const;
  int ToInt() const { return static_cast<int>(ToLong()); }
  bool ToBool() const;
  /// A text as it is, and anything else as JSON.
  std::string ToString() const;

  // These add an empty container and return it. Its `Next` leads back here.
  Ptr AddObject(std::string_view key);
  Ptr AddList(std::string_view key);
  Ptr AddObject();
  /// The value that this one was added to. It can be asked once.
  Ptr Next();

  // These return this value.
  template <class T>
  Ptr AddItem(std::string_view key, T value) {
    AddEntry(key, Wrap(std::move(value)));
    return shared_from_this();
  }
  template <class T>
  Ptr AddItem(T value) {
    ToList().push_back(Wrap(std::move(value)));
    return shared_from_this();
  }
  Ptr RemoveItem(std::string_view key);
  Ptr ClearItem();

  bool Contains(std::string_view key) const;

 private:
  void AddEntry(std::string_view key, Ptr value);
  Ptr Adopt(Ptr child);

  /// The alternatives are in the order of `TYPE`.
  std::variant<Dictionary, List, std::string, double, int64_t, bool, std::monostate> _value = std::monostate();
  std::weak_ptr<JSONObject> _forNext;
};
