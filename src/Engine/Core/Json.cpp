#include "Engine/Core/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kDeepest = 64;

Value FromJson(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_number_unsigned() && !std::in_range<int64_t>(json.get<uint64_t>())) return json.get<double>();
  if (json.is_number_integer()) return json.get<int64_t>();
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();
  if (json.is_array()) {
    Value::List items;
    for (const Json& item : json) items.push_back(FromJson(item));
    return items;
  }
  if (!json.is_object()) return {};
  Value::Map entries;
  for (const auto& entry : json.items()) entries.emplace_back(entry.key(), FromJson(entry.value()));
  return entries;
}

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

bool LimitDepth(int depth, Json::parse_event_t, Json&) {
  if (depth > kDeepest) throw DataError({}, "JSON nested too deeply");
  return true;
}

}  // namespace

Value ParseJson(std::string_view text) {
  try {
    return FromJson(Json::parse(text, LimitDepth));
  } catch (const Json::parse_error& error) {
    throw DataError({}, fmt::format("malformed JSON at byte {}", error.byte));
  } catch (const Json::exception&) {
    throw DataError({}, "malformed JSON");
  }
}

std::string ToJson(const Value& value) { return IntoJson(value).dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace Engine
