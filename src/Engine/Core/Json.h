#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Value.h"

namespace Engine {

/// Throws `DataError` for malformed or too deeply nested text. The message never quotes the text.
Value ParseJson(std::string_view text);

/// Compact JSON, with keys in the order written. Invalid UTF-8 becomes the replacement character.
std::string ToJson(const Value& value);

}  // namespace Engine
