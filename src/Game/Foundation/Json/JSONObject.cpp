/*
 * Implements a JSON value as a variant whose current alternative is its type. Reads and changes
 * check that type first: container operations mostly go through `Require`, and conversions through
 * `Held` or `FailCast`, which decides the exception thrown. Objects are vectors of pairs searched
 * from the front, which keeps the order of insertion. Building in a chain relies on `Adopt` to
 * remember the parent and on `Next` to return to it.
 */
#include "Game/Foundation/Json/JSONObject.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Engine/Core/Strings.h"
#include "Game/Foundation/Json/ExJSON.h"

namespace {

using TYPE = JSONObject::TYPE;

void Require(bool typeFits) {
  if (!typeFits) throw std::invalid_argument("stupid type");
}

[[noreturn]] void FailCast(std::string_view wanted) {
  throw InvalidCast(fmt::format("Instance of JSONObject doesn't hold a {}", wanted));
}

// `auto&` takes on the constness of the value, so one body serves both the const and the
// changeable accessors.
template <class T>
auto& Held(auto& value, std::string_view name) {
  if (!std::holds_alternative<T>(value)) FailCast(name);
  return std::get<T>(value);
}

constexpr std::string_view kDictionaryName = "Dictionary<string, JSONObject>";
constexpr std::string_view kListName = "List<JSONObject>";

auto FindEntry(auto& entries, std::string_view key) {
  return std::ranges::find(entries, key, &JSONObject::Dictionary::value_type::first);
}

}  // namespace

// Without this overload a string literal would turn into a bool, as that conversion is preferred
// to building a `std::string`. Null is refused before the string is built from it.
void JSONObject::SetData(const char* text) {
  if (text == nullptr) throw std::invalid_argument("null");
  _value = std::string(text);
}

int JSONObject::Count() const {
  Require(GetType() == TYPE::LIST || GetType() == TYPE::OBJECT);
  return static_cast<int>(GetType() == TYPE::LIST ? ToList().size() : ToDictionary().size());
}

JSONObject::Ptr JSONObject::operator[](std::string_view key) const {
  Require(GetType() == TYPE::OBJECT);
  const auto found = FindEntry(ToDictionary(), key);
  if (found == ToDictionary().end()) throw std::out_of_range(fmt::format("there is no key '{}'", key));
  return found->second;
}

JSONObject::Ptr JSONObject::operator[](int index) const {
  // A negative index becomes a huge unsigned one, so `at` throws for it too. An object gives null
  // instead for a place it does not have.
  if (GetType() == TYPE::LIST) return ToList().at(index);
  Require(GetType() == TYPE::OBJECT);
  return index >= 0 && index < Count() ? ToDictionary()[index].second : nullptr;
}

void JSONObject::Set(std::string_view key, Ptr value) {
  // A null value is refused here, while `AddEntry` and `Set` by index store it.
  Require(GetType() == TYPE::OBJECT && value != nullptr);
  Dictionary& entries = ToDictionary();
  if (const auto found = FindEntry(entries, key); found != entries.end()) {
    // A replaced value keeps its place in the order; a new key goes to the end.
    found->second = std::move(value);
  } else {
    entries.emplace_back(key, std::move(value));
  }
}

void JSONObject::Set(int index, Ptr value) {
  Require(GetType() == TYPE::LIST);
  ToList().at(index) = std::move(value);
}

JSONObject::Dictionary& JSONObject::ToDictionary() { return Held<Dictionary>(_value, kDictionaryName); }

const JSONObject::Dictionary& JSONObject::ToDictionary() const { return Held<Dictionary>(_value, kDictionaryName); }

JSONObject::List& JSONObject::ToList() { return Held<List>(_value, kListName); }

const JSONObject::List& JSONObject::ToList() const { return Held<List>(_value, kListName); }

const std::string& JSONObject::ToText() const { return Held<std::string>(_value, "string"); }

bool JSONObject::ToBool() const { return Held<bool>(_value, "bool"); }

double JSONObject::ToDouble() const {
  if (GetType() == TYPE::DOUBLE) return std::get<double>(_value);
  if (GetType() == TYPE::LONG || GetType() == TYPE::BOOL) return static_cast<double>(ToLong());
  if (GetType() == TYPE::STRING) {
    if (const auto number = Engine::ParseReal(Engine::Trim(ToText()))) return *number;
  }
  FailCast("double or float");
}

int64_t JSONObject::ToLong() const {
  constexpr double kLimit = 0x1p63;
  if (GetType() == TYPE::LONG) return std::get<int64_t>(_value);
  if (GetType() == TYPE::BOOL) return ToBool() ? 1 : 0;
  // Casting a double outside the range of `int64_t` is undefined. -2^63 fits but 2^63 does not,
  // hence the uneven comparisons, and NaN fails both. The cast cuts towards zero: -2.7 gives -2.
  if (GetType() == TYPE::DOUBLE && ToDouble() >= -kLimit && ToDouble() < kLimit)
    return static_cast<int64_t>(ToDouble());
  if (GetType() == TYPE::STRING) {
    if (const auto number = Engine::ParseInteger(Engine::Trim(ToText()))) return *number;
  }
  FailCast("long or int");
}

std::string JSONObject::ToString() const {
  // A value that cannot be encoded gives an empty text, the same as an empty string does.
  return GetType() == TYPE::STRING ? ToText() : ExJSON::JsonEncode(*this).value_or("");
}

JSONObject::Ptr JSONObject::AddObject(std::string_view key) {
  AddEntry(key, CreateObject());
  // `AddEntry` appends or throws, so the last entry is the new one.
  return Adopt(ToDictionary().back().second);
}

JSONObject::Ptr JSONObject::AddList(std::string_view key) {
  AddEntry(key, CreateList());
  return Adopt(ToDictionary().back().second);
}

JSONObject::Ptr JSONObject::AddObject() { return Adopt(ToList().emplace_back(CreateObject())); }

JSONObject::Ptr JSONObject::Adopt(Ptr child) {
  // The link is weak, so parent and child do not keep each other alive. If nothing else holds the
  // parent once the chain's statement ends, a later `Next` on the child throws.
  child->_forNext = weak_from_this();
  return child;
}

JSONObject::Ptr JSONObject::Next() {
  // Taking the link out leaves it empty, so a second call throws.
  Ptr parent = std::exchange(_forNext, {}).lock();
  if (!parent) throw std::out_of_range("there is no value to go back to");
  return parent;
}

void JSONObject::AddEntry(std::string_view key, Ptr value) {
  // Unlike `Set`, adding never replaces an entry.
  if (Contains(key)) throw std::invalid_argument(fmt::format("duplicate key '{}'", key));
  ToDictionary().emplace_back(key, std::move(value));
}

JSONObject::Ptr JSONObject::RemoveItem(std::string_view key) {
  Dictionary& entries = ToDictionary();
  // A key that is not there is no error.
  if (const auto found = FindEntry(entries, key); found != entries.end()) entries.erase(found);
  // This needs the value to be owned by a `Ptr`; otherwise `shared_from_this` throws, after the
  // entry is already gone.
  return shared_from_this();
}

JSONObject::Ptr JSONObject::ClearItem() {
  // Only an object can be cleared; a list throws `InvalidCast`.
  ToDictionary().clear();
  return shared_from_this();
}

bool JSONObject::Contains(std::string_view key) const { return FindEntry(ToDictionary(), key) != ToDictionary().end(); }
