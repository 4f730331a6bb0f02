#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// A type's name as content spells it: dots between namespaces, and none for the engine's own.
std::string TypeName(const std::type_info& type);

}  // namespace Engine
