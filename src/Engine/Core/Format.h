#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "Engine/Core/Value.h"

namespace Engine {

/// Writes a number in a style: "D2" or "00" for at least two digits, "0.0" for one decimal, "0." for none.
/// Halves round away from zero.
std::string FormatNumber(double number, std::string_view style);

namespace Detail {
std::string Format(std::string_view pattern, std::initializer_list<Value> arguments);
}

/// Fills the numbered places of a text that may come from content or a translation: "{0}", or "{1:D2}" with a style of
/// `FormatNumber`. "{{" and "}}" are braces, and a place without an argument is left as written.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
  return Detail::Format(pattern, {Value(arguments)...});
}

}  // namespace Engine
