/*
 * Holds a tree of plain data, converts its values to the types that readers ask for, and reports
 * misfits with their place. The As methods look at the kind stored and, when no conversion fits,
 * end in FailExpecting, which throws a DataError carrying the value's Origin. Lists and maps sit
 * behind shared pointers to const, so copying a Value shares them.
 */
#include "Engine/Core/Value.h"

#include <cmath>
#include <limits>
#include <mutex>
#include <set>

#include <fmt/format.h>

#include "Engine/Core/Strings.h"

namespace Engine {
namespace {

// An empty prefix brings no colon, so an error without file or field reads as the bare problem.
std::string Prefixed(const std::string& prefix, const std::string& text) {
  return prefix.empty() ? text : prefix + ": " + text;
}

}  // namespace

Origin Origin::In(const std::string& file, int line) {
  // Files are parsed on several threads at once.
  static std::mutex lock;
  // A set never moves its elements, so the pointer in an Origin survives later insertions. The set
  // is never destroyed, so it stays valid during static destruction too.
  static auto& files = *new std::set<std::string>;
  const std::scoped_lock locked(lock);
  return {&*files.insert(file).first, line};
}

std::string Origin::ToString() const {
  if (file == nullptr) return "";
  return line > 0 ? fmt::format("{}:{}", *file, line) : *file;
}

DataError::DataError(Origin origin, const std::string& problem) : DataError(origin, "", problem) {}

DataError::DataError(Origin origin, std::string field, std::string problem)
    : std::runtime_error(Prefixed(origin.ToString(), Prefixed(field, problem))),
      origin_(origin),
      field_(std::move(field)),
      problem_(std::move(problem)) {}

DataError DataError::Within(std::string_view field) const {
  // Callers add fields from the inside out: Within("b") and then Within("a") name the field "a.b".
  // The message is built anew from the bare problem, so prefixes do not pile up.
  return {origin_, field_.empty() ? std::string(field) : fmt::format("{}.{}", field, field_), problem_};
}

// Going through text makes 0.1f the double 0.1, where a plain conversion would give about
// 0.100000001. Infinity and NaN are refused by ParseReal and converted directly.
Value::Value(float value) : data_(ParseReal(fmt::to_string(value)).value_or(value)) {}
Value::Value(List items) : data_(std::make_shared<const List>(std::move(items))) {}
Value::Value(Map entries) : data_(std::make_shared<const Map>(std::move(entries))) {}

// Out of line, since the variant's versions of these are slow to compile in every file.
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

bool Value::AsBool() const {
  if (const auto* flag = std::get_if<bool>(&data_)) return *flag;
  const auto* text = std::get_if<std::string>(&data_);
  if (text == nullptr || (*text != "true" && *text != "false")) FailExpecting("true or false");
  return *text == "true";
}

int Value::AsInt() const {
  const int64_t number = AsInt64();
  if (!std::in_range<int>(number)) FailExpecting("a 32-bit integer");
  return static_cast<int>(number);
}

int64_t Value::AsInt64() const {
  // This is 2 to the power of 53, up to which a double holds each whole number exactly.
  constexpr double kLargestExact = 1ULL << std::numeric_limits<double>::digits;
  if (const auto* integer = std::get_if<int64_t>(&data_)) return *integer;
  if (const auto* real = std::get_if<double>(&data_)) {
    // 3.0 reads as 3 and 3.5 fails. NaN fails the first test and infinity the second, so the cast
    // stays in range.
    if (std::trunc(*real) == *real && std::abs(*real) <= kLargestExact) return static_cast<int64_t>(*real);
  } else if (const auto* text = std::get_if<std::string>(&data_)) {
    // Stricter than for reals: the text "3.0" fails, because the parse stops at the point.
    if (const auto parsed = ParseInteger(*text)) return *parsed;
  }
  FailExpecting("a whole number");
}

float Value::AsFloat() const { return static_cast<float>(AsDouble()); }

double Value::AsDouble() const {
  if (const auto* real = std::get_if<double>(&data_)) return *real;
  if (const auto* integer = std::get_if<int64_t>(&data_)) return static_cast<double>(*integer);
  if (const auto* text = std::get_if<std::string>(&data_)) {
    if (const auto parsed = ParseReal(*text)) return *parsed;
  }
  FailExpecting("a number");
}

std::string Value::AsText() const {
  switch (GetKind()) {
    case Kind::Text:
      return std::get<std::string>(data_);
    case Kind::Bool:
      return fmt::to_string(std::get<bool>(data_));
    case Kind::Integer:
      return fmt::to_string(std::get<int64_t>(data_));
    case Kind::Real:
      return fmt::to_string(std::get<double>(data_));
    default:
      FailExpecting("a text");
  }
}

const Value::List& Value::Items() const {
  if (!IsList()) FailExpecting("a list");
  return *std::get<std::shared_ptr<const List>>(data_);
}

const Value::Map& Value::Entries() const {
  if (!IsMap()) FailExpecting("a map");
  return *std::get<std::shared_ptr<const Map>>(data_);
}

const Value* Value::Find(std::string_view key) const {
  if (!IsMap()) return nullptr;
  // Entries are kept in written order, so this is a linear search, and the first of two equal keys
  // wins.
  for (const auto& [name, value] : Entries()) {
    if (name == key) return &value;
  }
  return nullptr;
}

const Value& Value::operator[](std::string_view key) const {
  // Static, because a reference to it is returned.
  static const Value null;
  const Value* found = Find(key);
  return found ? *found : null;
}

Value Value::At(Origin origin) const {
  Value placed = *this;
  placed.origin_ = origin;
  return placed;
}

void Value::Fail(const std::string& problem) const { throw DataError(origin_, problem); }

void Value::FailExpecting(std::string_view what) const {
  constexpr size_t kLongestQuote = 60;
  // Null, lists and maps must be told apart before AsText, which fails on them and would call back
  // here without end.
  const std::string found = IsNull()   ? "nothing"
                            : IsList() ? "a list"
                            : IsMap()  ? "a map"
                                       : fmt::format("'{}'", AsText().substr(0, kLongestQuote));
  Fail(fmt::format("expected {}, found {}", what, found));
}

bool Value::operator==(const Value& other) const {
  // The variant would compare the shared pointers by address. Maps are equal only with their
  // entries in the same order, and the integer 1 differs from the real 1.0.
  if (IsList() && other.IsList()) return Items() == other.Items();
  if (IsMap() && other.IsMap()) return Entries() == other.Entries();
  return data_ == other.data_;
}

}  // namespace Engine
