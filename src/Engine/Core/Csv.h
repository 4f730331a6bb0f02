#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Value.h"

namespace Engine {

/// Reads a table whose first line names its columns, into one map a row. Every cell is text that knows its file and
/// line. A column headed `name[]` holds lists, whose items are separated by semicolons. Throws `DataError`.
Value::List ParseCsv(std::string_view text, const std::string& file);

}  // namespace Engine
