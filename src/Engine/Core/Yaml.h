#pragma once

#include <string>

#include "Engine/Core/Value.h"

namespace Engine {

/// Reads a YAML document. Every scalar comes out as text or null, and every value knows its line in `fileName`.
/// Throws `DataError`.
Value ParseYaml(const std::string& text, const std::string& fileName);

}  // namespace Engine
