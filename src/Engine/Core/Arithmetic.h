#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace Engine {

/// The length of the identifier that `text` starts with; 0 when it starts with none.
size_t NameLength(std::string_view text);

/// Works out a sum of numbers and names with `+ - * / %`, `//` (division rounded down), brackets, and one comparison
/// (`<`, `>` or `==`, giving 1 or 0). Gives nothing when the text is malformed or the result is not finite.
std::optional<double> Calculate(std::string_view expression, const std::function<double(std::string_view)>& valueOf);

}  // namespace Engine
