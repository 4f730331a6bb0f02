#pragma once

#include <type_traits>

#include "Engine/Core/Schema.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentClass.h"
#include "Engine/Scene/Signal.h"
#include "Engine/Scene/Template.h"

// What a component's source file includes to describe and register its class.

/// Makes a component class, abstract or not, known to content under its own name. Write it at namespace scope.
#define REGISTER_COMPONENT(Class) \
  static const ::Engine::ComponentClass ENGINE_PASTE(registeredOnLine, __LINE__) = ::Engine::Detail::ClassOf<Class>()
#define ENGINE_PASTE(a, b) ENGINE_PASTE_EXPANDED(a, b)
#define ENGINE_PASTE_EXPANDED(a, b) a##b

namespace Engine {
namespace Detail {

template <class T>
void* CastTo(Component* component) {
  return dynamic_cast<T*>(component);
}

template <class T>
ComponentClass ClassOf() {
  Component* (*create)() = nullptr;
  if constexpr (std::is_default_constructible_v<T>) create = []() -> Component* { return new T(); };
  return {typeid(T), create, CastTo<T>, DescriptionOf<T>};
}

/// `cast` is null for a reference to an object. The result is null when content gives nothing.
Tracked* ReadReference(const Value& from, const Reader& reader, ComponentClass::Cast cast, const std::type_info& type);
Value WriteReference(const Tracked* target);

}  // namespace Detail

/// Content names the object; `Linker` has the rules.
template <class T>
struct Codec<Ref<T>> {
  static void Read(Ref<T>& value, const Value& from, const Reader& reader) {
    ComponentClass::Cast cast = nullptr;
    if constexpr (!std::is_same_v<T, Object>) cast = Detail::CastTo<T>;
    value = To(Detail::ReadReference(from, reader, cast, typeid(T)));
  }
  static Value Write(const Ref<T>& value) { return Detail::WriteReference(dynamic_cast<Tracked*>(value.Get())); }
  static void VisitReferences(Ref<T>& value, ReferenceVisitor& visitor) {
    value = To(visitor.Visit(dynamic_cast<Tracked*>(value.Get())));
  }

 private:
  static Ref<T> To(Tracked* target) { return Ref<T>(dynamic_cast<T*>(target), target); }
};

/// One call, or a list of them.
template <class... Arg>
struct Codec<Signal<Arg...>> {
  static void Read(Signal<Arg...>& value, const Value& from, const Reader& reader) {
    const ValueType* const passed[] = {&kValueType<Arg>..., nullptr};
    value.ReadCalls(from, reader, passed[0]);
  }
  static Value Write(const Signal<Arg...>& value) { return value.WriteCalls(); }
  static void VisitReferences(Signal<Arg...>& value, ReferenceVisitor& visitor) { value.VisitReferences(visitor); }
};

}  // namespace Engine
