#include "Engine/Scene/ComponentClass.h"

#include <map>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Component.h"

namespace Engine {
namespace {

struct Registry {
  std::map<std::string_view, const ComponentClass*> byName;
  std::multimap<std::string_view, const ComponentClass*> byLastWord;
  std::unordered_map<std::type_index, const ComponentClass*> byType;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

ComponentClass::ComponentClass(const std::type_info& type, Component* (*create)(), Cast cast,
                               const Description& (*describe)())
    : type(type), name(TypeName(type)), create(create), cast(cast), describe(describe) {
  Registry& registry = TheRegistry();
  if (!registry.byName.emplace(name, this).second) throw std::logic_error("two component classes are named " + name);
  registry.byLastWord.emplace(std::string_view(name).substr(name.rfind('.') + 1), this);
  registry.byType.emplace(type, this);
}

const ComponentClass* ComponentClass::Find(std::string_view name) {
  const Registry& registry = TheRegistry();
  if (const auto exact = registry.byName.find(name); exact != registry.byName.end()) return exact->second;
  return registry.byLastWord.count(name) == 1 ? registry.byLastWord.find(name)->second : nullptr;
}

const ComponentClass* ComponentClass::Of(const Component& component) {
  const auto& byType = TheRegistry().byType;
  const auto found = byType.find(typeid(component));
  return found == byType.end() ? nullptr : found->second;
}

}  // namespace Engine
