/*
 * Selects at compile time how each type converts to and from a Value. Containers, optionals and
 * maps hand their elements to the element type's own codec, so nested types work without further
 * code. Detail::Erased then hides the type behind functions on void pointers, and kValueType
 * gathers these into the table through which a Description handles its fields. FromValue and
 * ToValue are the entrances for callers that know the type.
 */
#pragma once

#include <array>
#include <concepts>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Engine/Core/Description.h"
#include "Engine/Core/Enum.h"
#include "Engine/Core/Math.h"

namespace Engine {

/// How a `T` is read from a `Value` and written to one: `Read`, `Write`, and `VisitReferences` if it can hold any.
/// Seldom specialised by hand: a record has `Describe`, and a type with a spelling of its own has
/// `static T FromValue(const Value&)` and `Value ToValue() const`.
template <class T>
struct Codec;

// Does nothing for a type whose codec has no VisitReferences. The test is on the exact call, so a
// misspelled name or an unsuitable signature is passed over without a compile error.
template <class T>
void VisitReferencesIn([[maybe_unused]] T& value, [[maybe_unused]] ReferenceVisitor& visitor) {
  if constexpr (requires { Codec<T>::VisitReferences(value, visitor); }) Codec<T>::VisitReferences(value, visitor);
}

// The accessor is a template argument, so a scalar type needs one line below. Any range or type
// check is left to that accessor.
template <class T, T (Value::*As)() const>
struct ScalarCodec {
  static void Read(T& value, const Value& from, const Reader&) { value = (from.*As)(); }
  static Value Write(const T& value) { return value; }
};

template <>
struct Codec<bool> : ScalarCodec<bool, &Value::AsBool> {};
template <>
struct Codec<int> : ScalarCodec<int, &Value::AsInt> {};
template <>
struct Codec<int64_t> : ScalarCodec<int64_t, &Value::AsInt64> {};
template <>
struct Codec<float> : ScalarCodec<float, &Value::AsFloat> {};
template <>
struct Codec<double> : ScalarCodec<double, &Value::AsDouble> {};

/// Nothing reads as the empty text; `std::optional<std::string>` tells the two apart.
template <>
struct Codec<std::string> {
  static void Read(std::string& value, const Value& from, const Reader&);
  static Value Write(const std::string& value) { return value; }
};

template <>
struct Codec<Value> {
  // Keeps the content as it is, for whoever wants to interpret it later.
  static void Read(Value& value, const Value& from, const Reader&) { value = from; }
  static Value Write(const Value& value) { return value; }
};

/// `[x, y]`, or one number for both.
template <>
struct Codec<Vec2> {
  static void Read(Vec2& value, const Value& from, const Reader&);
  static Value Write(Vec2 value);
};

/// "#rrggbb", "#rrggbbaa", or a name from the palette with an optional opacity: `gold`, `ink 0.6`.
template <>
struct Codec<Color> {
  static void Read(Color& value, const Value& from, const Reader&);
  static Value Write(Color value);
};

namespace Detail {
int ReadEnumerator(const Value& from, std::span<const std::string_view> names);
std::shared_ptr<void> Adopt(void* value, void (*destroy)(void*));
}  // namespace Detail

/// Read by name or number, written as a number.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
  static void Read(T& value, const Value& from, const Reader&) {
    value = static_cast<T>(Detail::ReadEnumerator(from, Detail::kEnumeratorNames<T>));
  }
  // Since the number is written, renaming an enumerator leaves written data readable, while
  // renumbering changes its meaning.
  static Value Write(T value) { return static_cast<int>(value); }
};

// FromValue must return exactly T. ToValue is not part of the test; without it, compilation fails
// only where Write is used. Enums have no members, so this cannot overlap with the enum codec
// above.
template <class T>
concept SelfSpelled = requires(const Value& from) {
  { T::FromValue(from) } -> std::same_as<T>;
};

template <SelfSpelled T>
struct Codec<T> {
  static void Read(T& value, const Value& from, const Reader&) { value = T::FromValue(from); }
  static Value Write(const T& value) { return value.ToValue(); }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(std::optional<T>& value, const Value& from, const Reader& reader) {
    // Clearing first means that null leaves nothing behind, and that the content is read into a
    // fresh T, not over the old one. If that read throws, the optional is left holding the partly
    // read T.
    value.reset();
    if (!from.IsNull()) Codec<T>::Read(value.emplace(), from, reader);
  }
  static Value Write(const std::optional<T>& value) { return value ? Codec<T>::Write(*value) : Value(); }
  static void VisitReferences(std::optional<T>& value, ReferenceVisitor& visitor) {
    if (value) VisitReferencesIn(*value, visitor);
  }
};

// The half that vectors and arrays share. Reading differs, because a vector takes its length from
// the content and an array insists on its own.
template <class Sequence, class T = typename Sequence::value_type>
struct SequenceCodec {
  static Value Write(const Sequence& values) {
    Value::List items;
    for (const T& value : values) items.push_back(Codec<T>::Write(value));
    return items;
  }
  static void VisitReferences([[maybe_unused]] Sequence& values, [[maybe_unused]] ReferenceVisitor& visitor) {
    // Numbers hold no references. The test is also needed for std::vector<bool>, whose elements
    // are proxies that a bool& cannot bind to.
    if constexpr (!std::is_arithmetic_v<T>) {
      for (T& value : values) VisitReferencesIn(value, visitor);
    }
  }
};

/// Nothing reads as the empty list.
template <class T>
struct Codec<std::vector<T>> : SequenceCodec<std::vector<T>> {
  static void Read(std::vector<T>& values, const Value& from, const Reader& reader) {
    values = std::vector<T>(from.IsNull() ? 0 : from.Items().size());
    for (size_t i = 0; i < values.size(); ++i) {
      // Read through a local, because an element of std::vector<bool> cannot be passed as a bool&.
      T value{};
      Codec<T>::Read(value, from.Items()[i], reader);
      values[i] = std::move(value);
    }
  }
};

template <class T, size_t Size>
struct Codec<std::array<T, Size>> : SequenceCodec<std::array<T, Size>> {
  static void Read(std::array<T, Size>& values, const Value& from, const Reader& reader) {
    // The length is checked before an element changes. Elements are then read in place, so
    // whatever their codec does not set keeps its earlier value.
    if (from.Items().size() != Size) from.Fail("expected " + std::to_string(Size) + " items");
    for (size_t i = 0; i < Size; ++i) Codec<T>::Read(values[i], from.Items()[i], reader);
  }
};

template <class Key, class T, class Order>
struct Codec<std::map<Key, T, Order>> {
  using Map = std::map<Key, T, Order>;

  static void Read(Map& values, const Value& from, const Reader& reader) {
    values.clear();
    if (from.IsNull()) return;
    for (const auto& [name, entry] : from.Entries()) {
      Key key{};
      // Entry names are plain text, so the name is wrapped in a Value for the key's codec, with
      // the entry's origin so that a bad key can be reported at its place.
      Codec<Key>::Read(key, Value(name).At(entry.GetOrigin()), reader);
      // Two names may read as one key, such as an enumerator given once by name and once by
      // number. The later entry is then read over the earlier one.
      Codec<T>::Read(values[key], entry, reader);
    }
  }
  static Value Write(const Map& values) {
    Value::Map entries;
    for (const auto& [key, value] : values)
      entries.emplace_back(Codec<Key>::Write(key).AsText(), Codec<T>::Write(value));
    return entries;
  }
  // Visits the mapped values only; a map's keys are const and could not be changed by a visitor.
  static void VisitReferences(Map& values, ReferenceVisitor& visitor) {
    for (auto& entry : values) VisitReferencesIn(entry.second, visitor);
  }
};

namespace Detail {

// The pointers must point at a T itself, not at an object derived from it: a cast from void* does
// not adjust the address. MemberInfo::Declarer does that adjustment for inherited fields.
template <class T>
struct Erased {
  static std::shared_ptr<void> Create() { return Adopt(new T(), Delete); }
  static void Delete(void* value) { delete static_cast<T*>(value); }
  static void Assign(void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); }
  static void Read(void* value, const Value& from, const Reader& reader) {
    Codec<T>::Read(*static_cast<T*>(value), from, reader);
  }
  static Value Write(const void* value) { return Codec<T>::Write(*static_cast<const T*>(value)); }
  static void Visit(void* value, ReferenceVisitor& visitor) { VisitReferencesIn(*static_cast<T*>(value), visitor); }
};

}  // namespace Detail

// The functions are matched by position, so their order must follow the members of ValueType.
// Being inline, there is one table for each T in the whole program.
template <class T>
inline constexpr ValueType kValueType = {Detail::Erased<T>::Create, Detail::Erased<T>::Assign, Detail::Erased<T>::Read,
                                         Detail::Erased<T>::Write, Detail::Erased<T>::Visit};

/// Throws `DataError`.
template <class T>
T FromValue(const Value& from, const Reader& reader = {}) {
  // The braces start plain numbers at zero and leave a record's defaults in place for fields that
  // the content omits.
  T value{};
  Codec<T>::Read(value, from, reader);
  return value;
}

template <class T>
Value ToValue(const T& value) {
  return Codec<T>::Write(value);
}

}  // namespace Engine
