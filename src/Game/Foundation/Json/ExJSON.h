#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Game/Foundation/Json/JSONObject.h"

/// The text form of `JSONObject`. The parser is lenient: it takes stray commas and a sign after a number, and ignores
/// whatever follows the first value. Texts are UTF-8, and are printed as ASCII with escapes.
namespace ExJSON {

/// Deeper nesting fails, in parsing and in printing.
inline constexpr int kMaxDepth = 256;

/// Never throws for a malformed text. No text at all is a success without a value.
JSONObject::Ptr JsonDecode(std::optional<std::string_view> json, bool& success);
JSONObject::Ptr JsonDecode(std::optional<std::string_view> json);

/// Nothing when a value inside has no JSON form.
std::optional<std::string> JsonEncode(const JSONObject& value);
std::optional<std::string> JsonEncode(const JSONObject::Ptr& value);

}  // namespace ExJSON

namespace ExJSONExtensions {

inline std::optional<std::string> ToJson(const JSONObject::Ptr& value) { return ExJSON::JsonEncode(value); }
inline JSONObject::Ptr ToJsonObject(std::optional<std::string_view> json) { return ExJSON::JsonDecode(json); }

}  // namespace ExJSONExtensions
