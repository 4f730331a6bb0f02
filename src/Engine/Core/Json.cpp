#include "Engine/Core/Json.h"

#include <charconv>
#include <optional>
#include <unordered_map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr size_t kDeepest = 64;

constexpr std::string_view kReplacementEscape = "\\ufffd";
constexpr size_t kEscapeLength = 6;  // \uXXXX

/// The code unit of the escape that begins at `at`, if one does.
std::optional<unsigned> EscapedUnit(std::string_view text, size_t at) {
  if (text.size() - at < kEscapeLength || text[at] != '\\' || text[at + 1] != 'u') return std::nullopt;
  unsigned unit = 0;
  const char* const digits = text.data() + at + 2;
  const auto [end, error] = std::from_chars(digits, digits + 4, unit, 16);
  if (error != std::errc() || end != digits + 4) return std::nullopt;
  return unit;
}

bool IsHighSurrogate(unsigned unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLowSurrogate(unsigned unit) { return unit >= 0xDC00 && unit < 0xE000; }

/// The text with each escaped surrogate that is not half of a pair escaped as U+FFFD instead, or nothing when it has
/// none. A server written in JavaScript sends one when it cuts a name inside an emoji, and the library refuses the
/// whole message for it, where a broken character in raw UTF-8 costs only that character.
std::optional<std::string> MendLoneSurrogates(std::string_view text) {
  std::optional<std::string> mended;
  size_t copied = 0;
  for (size_t at = text.find('\\'); at != text.npos; at = text.find('\\', at)) {
    const std::optional<unsigned> unit = EscapedUnit(text, at);
    if (!unit) {
      at += 2;  // an escape of another kind, such as \\, whose second character escapes nothing
      continue;
    }
    if (IsHighSurrogate(*unit)) {
      const std::optional<unsigned> next = EscapedUnit(text, at + kEscapeLength);
      if (next && IsLowSurrogate(*next)) {
        at += 2 * kEscapeLength;
        continue;
      }
    } else if (!IsLowSurrogate(*unit)) {
      at += kEscapeLength;
      continue;
    }
    if (!mended) mended.emplace();
    mended->append(text.substr(copied, at - copied)).append(kReplacementEscape);
    copied = at += kEscapeLength;
  }
  if (mended) mended->append(text.substr(copied));
  return mended;
}

/// Builds a `Value` as the parser goes. The library's own ordered tree takes quadratic time over a wide object, which
/// a message from outside could use to stall the game.
class Builder final : public Json::json_sax_t {
 public:
  Value result;

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(int64_t value) override { return Add(value); }
  bool number_unsigned(uint64_t value) override {
    return std::in_range<int64_t>(value) ? Add(static_cast<int64_t>(value)) : Add(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) override { return Add(value); }
  bool string(std::string& text) override { return Add(std::move(text)); }
  bool binary(Json::binary_t&) override { return false; }

  bool start_array(size_t) override { return Begin(); }
  bool end_array() override { return Add(End().items); }
  bool start_object(size_t) override { return Begin(); }
  /// A repeated name keeps its first place and takes the last value, as `ToJson` prints it.
  bool key(std::string& name) override {
    Container& object = open_.back();
    const auto [place, isNew] = object.places.try_emplace(name, object.entries.size());
    if (isNew) object.entries.emplace_back(std::move(name), Value());
    object.filling = place->second;
    return true;
  }
  bool end_object() override { return Add(End().entries); }

  bool parse_error(size_t byte, const std::string&, const Json::exception&) override {
    throw DataError({}, fmt::format("malformed JSON at byte {}", byte));
  }

 private:
  /// An object has an entry by the time a value comes; an array never has one.
  struct Container {
    Value::List items;
    Value::Map entries;
    std::unordered_map<std::string, size_t> places;
    size_t filling = 0;
  };

  bool Begin() {
    if (open_.size() > kDeepest) throw DataError({}, "JSON nested too deeply");
    open_.emplace_back();
    return true;
  }

  Container End() {
    Container ended = std::move(open_.back());
    open_.pop_back();
    return ended;
  }

  bool Add(Value value) {
    if (open_.empty()) {
      result = std::move(value);
    } else if (open_.back().entries.empty()) {
      open_.back().items.push_back(std::move(value));
    } else {
      open_.back().entries[open_.back().filling].second = std::move(value);
    }
    return true;
  }

  std::vector<Container> open_;
};

Json IntoJson(const Value& value) {
  Json json;
  switch (value.GetKind()) {
    case Value::Kind::Null:
      break;
    case Value::Kind::Bool:
      return value.AsBool();
    case Value::Kind::Integer:
      return value.AsInt64();
    case Value::Kind::Real:
      return value.AsDouble();
    case Value::Kind::Text:
      return value.AsText();
    case Value::Kind::List:
      json = Json::array();
      for (const Value& item : value.Items()) json.push_back(IntoJson(item));
      break;
    case Value::Kind::Map:
      json = Json::object();
      for (const auto& [key, entry] : value.Entries()) json[key] = IntoJson(entry);
      break;
  }
  return json;
}

}  // namespace

Value ParseJson(std::string_view text) {
  Builder builder;
  const std::optional<std::string> mended = MendLoneSurrogates(text);
  Json::sax_parse(mended ? std::string_view(*mended) : text, &builder);
  return std::move(builder.result);
}

std::string ToJson(const Value& value) { return IntoJson(value).dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace Engine
