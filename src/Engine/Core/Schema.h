#pragma once

#include <cstring>
#include <string>
#include <type_traits>

#include "Engine/Core/Codec.h"
#include "Engine/Core/Description.h"

namespace Engine {

template <class T>
const Description& DescriptionOf();

namespace Detail {

template <class Pointer>
void StorePointer(MemberInfo& member, Pointer pointer) {
  static_assert(sizeof pointer <= sizeof member.pointer);
  std::memcpy(member.pointer, &pointer, sizeof pointer);
}

template <class Pointer>
Pointer LoadPointer(const MemberInfo& member) {
  Pointer pointer;
  std::memcpy(&pointer, member.pointer, sizeof pointer);
  return pointer;
}

}  // namespace Detail

/// What `Schema::Field` hands back, to say more of the field.
template <class Type>
class FieldOptions {
 public:
  explicit FieldOptions(FieldInfo& field) : field_(field) {}

  /// Reading fails when the field is left out or is given as nothing.
  FieldOptions& Required() {
    field_.Required();
    return *this;
  }

  /// Reading fails, naming the field and the value's place, when `rule` finds fault with a value read into it. The
  /// rule says what is wrong, or returns nothing. `check-content` reads every field, so it reports each such value.
  FieldOptions& Rule(std::string (*rule)(const Type& value)) {
    field_.rule = [rule](const void* value) { return rule(*static_cast<const Type*>(value)); };
    return *this;
  }

 private:
  FieldInfo& field_;
};

/// What a class fills in, in its `static void Describe(Schema<T>&)`, to say how it meets data. That one description
/// serves scene files, copies of templates, table rows, saved records, wire messages and the tools.
template <class T>
class Schema {
 public:
  explicit Schema(Description& description) : description_(description) {}

  /// Takes over the fields and operations of a base. A class with no `Describe` of its own gets them by itself.
  template <class Base>
  void Extends() {
    description_.Inherit(DescriptionOf<Base>(),
                         [](void* instance) -> void* { return static_cast<Base*>(static_cast<T*>(instance)); });
  }

  template <class Type, class Declarer>
  FieldOptions<Type> Field(std::string_view name, Type Declarer::*member) {
    FieldInfo& field = description_.AddField(name);
    Detail::StorePointer(field, member);
    field.type = &kValueType<Type>;
    field.locate = [](void* instance, const MemberInfo& info) -> void* {
      return &(static_cast<T*>(instance)->*Detail::LoadPointer<Type Declarer::*>(info));
    };
    return FieldOptions<Type>(field);
  }

  /// Lets content bind a member or static function of at most one argument. Its result is dropped.
  template <class Result, class Declarer, class... Parameter>
  void Operation(std::string_view name, Result (Declarer::*method)(Parameter...)) {
    AddOperation<std::decay_t<Parameter>...>(name, method);
  }
  template <class Result, class Declarer, class... Parameter>
  void Operation(std::string_view name, Result (Declarer::*method)(Parameter...) const) {
    AddOperation<std::decay_t<Parameter>...>(name, method);
  }
  template <class Result, class... Parameter>
  void Operation(std::string_view name, Result (*function)(Parameter...)) {
    AddOperation<std::decay_t<Parameter>...>(name, function);
  }

 private:
  template <class... Parameter, class Function>
  void AddOperation(std::string_view name, Function function) {
    static_assert(sizeof...(Parameter) <= 1, "content passes at most one argument");
    OperationInfo& operation = description_.AddOperation(name);
    Detail::StorePointer(operation, function);
    ((operation.parameter = &kValueType<Parameter>), ...);
    operation.invoke = []([[maybe_unused]] void* instance, const MemberInfo& info,
                          [[maybe_unused]] const void* argument) {
      const auto stored = Detail::LoadPointer<Function>(info);
      if constexpr (std::is_member_function_pointer_v<Function>) {
        (static_cast<T*>(instance)->*stored)(*static_cast<const Parameter*>(argument)...);
      } else {
        stored(*static_cast<const Parameter*>(argument)...);
      }
    };
  }

  Description& description_;
};

namespace Detail {

/// `Describer` is `T`, or the base that `T` inherits its `Describe` from.
template <class T, class Describer>
bool Fill(Description& description, [[maybe_unused]] void (*describe)(Schema<Describer>&)) {
  Schema<T> schema(description);
  if constexpr (std::is_same_v<T, Describer>) {
    describe(schema);
  } else {
    schema.template Extends<Describer>();
  }
  return true;
}

}  // namespace Detail

template <class T>
const Description& DescriptionOf() {
  static Description description;
  [[maybe_unused]] static const bool filled = Detail::Fill<T>(description, &T::Describe);
  return description;
}

template <class T>
concept Record = !SelfSpelled<T> && requires {
  &T::Describe;
};

/// A map of the record's described fields.
template <Record T>
struct Codec<T> {
  static void Read(T& value, const Value& from, const Reader& reader) { DescriptionOf<T>().Read(&value, from, reader); }
  static Value Write(const T& value) { return DescriptionOf<T>().Write(&value); }
  static void VisitReferences(T& value, ReferenceVisitor& visitor) {
    DescriptionOf<T>().VisitReferences(&value, visitor);
  }
};

}  // namespace Engine
