#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "Engine/Core/Description.h"

namespace Engine {

class Component;

/// A component class as content and the tools know it. `REGISTER_COMPONENT` makes one.
class ComponentClass {
 public:
  /// Gives a pointer to the class within a component, or null when the component is not of that class.
  using Cast = void* (*)(Component*);

  ComponentClass(const std::type_info& type, Component* (*create)(), Cast cast, const Description& (*describe)());
  ComponentClass(const ComponentClass&) = delete;

  /// By full name, such as "Kit.Turret", or by its last word when only one class ends in it. Null when unknown.
  static const ComponentClass* Find(std::string_view name);
  /// Null when the component's own class is not registered.
  static const ComponentClass* Of(const Component& component);
  /// Whether `cast` finds the class `type` within `component`. Main thread only.
  static bool Is(Component& component, const std::type_info& type, Cast cast);

  const std::type_info& type;
  const std::string name;
  /// Null for an abstract class.
  Component* (*const create)();
  const Cast cast;
  const Description& (*const describe)();
};

}  // namespace Engine
