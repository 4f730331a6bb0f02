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

/// A component's own class and a class that it is asked to be.
using ClassPair = std::pair<const std::type_info*, const std::type_info*>;

struct ClassPairHash {
  size_t operator()(const ClassPair& classes) const {
    const std::hash<const void*> hash;
    return hash(classes.first) * 31 + hash(classes.second);
  }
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

// A dynamic_cast compares class names all the way up from the component's own class, and a scene's load asks it
// of every component many times over. The answer depends on the two classes alone, so each is worked out once.
bool ComponentClass::Is(Component& component, const std::type_info& type, Cast cast) {
  // Never destroyed, as components may still be asked about while the statics go.
  static auto& known = *new std::unordered_map<ClassPair, bool, ClassPairHash>;
  const auto [entry, isNew] = known.try_emplace({&typeid(component), &type});
  if (isNew) entry->second = cast(&component) != nullptr;
  return entry->second;
}

const ComponentClass* ComponentClass::Of(const Component& component) {
  const auto& byType = TheRegistry().byType;
  const auto found = byType.find(typeid(component));
  return found == byType.end() ? nullptr : found->second;
}

}  // namespace Engine
