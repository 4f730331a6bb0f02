/*
 * Demangles a type's name and respells it with dots, so that Engine::A::B becomes A.B.
 */
#include "Engine/Core/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "Engine/Core/Strings.h"

namespace Engine {

std::string TypeName(const std::type_info& type) {
  // The demangler allocates with malloc, hence free; on failure it returns null and the raw name
  // is used.
  const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
  std::string name = demangled ? demangled.get() : type.name();
  name = ReplaceAll(name, "(anonymous namespace)::", "");
  name = ReplaceAll(name, "Engine::", "");
  return ReplaceAll(name, "::", ".");
}

}  // namespace Engine
