#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "Engine/Core/Ref.h"

/// A set of running services, to be looked up by type.
class ServiceLocator {
 public:
  using Service = Engine::Ref<Engine::Tracked>;

  static void Register(Service obj) {
    Unregister(obj);
    _registeredObjects.push_back(obj);
  }
  static void Unregister(Service obj) { std::erase(_registeredObjects, obj); }

  /// Empty when there is none. Throws when there are several.
  template <class T>
  static Engine::Ref<T> Resolve() {
    Engine::Ref<T> found;
    for (const Service& service : _registeredObjects) {
      if (!service.As<T>()) continue;
      if (found) throw std::logic_error("More than one registered service is of that type");
      found = service.As<T>();
    }
    return found;
  }

 private:
  static inline std::vector<Service> _registeredObjects;
};
