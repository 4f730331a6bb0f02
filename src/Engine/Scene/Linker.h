#pragma once

#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "Engine/Scene/ComponentClass.h"
#include "Engine/Scene/Object.h"

namespace Engine {

/// Finds what a reference in content names, within the tree that is being built.
///
/// "." and paths that start with "./", "../" or "/" are followed exactly. Any other path is the end of an object's
/// path, and `nearest` is any object. Of the objects that fit and carry the wanted component, the closest relative of
/// the one being read is taken: fewest steps up, then fewest down. A tie is an error.
class Linker {
 public:
  static constexpr std::string_view kNearest = "nearest";

  /// A component class; the default stands for the object itself.
  struct Wanted {
    ComponentClass::Cast cast = nullptr;
    const std::type_info* type = nullptr;
  };

  explicit Linker(Object& root);
  /// The reader's linker. Fails at `written` when it has none.
  static Linker& Of(const Reader& reader, const Value& written);

  /// Sets the object whose fields are read next.
  void StandAt(Object& object) { here_ = &object; }

  // These throw a `DataError` that points at `written`.
  Object& FindObject(std::string_view path, const Value& written);
  Component& FindComponent(std::string_view path, Wanted wanted, const Value& written);
  /// "Class#2" is the second of that class on its object.
  Component& FindComponent(std::string_view path, std::string_view className, const Value& written);

 private:
  /// The objects that carry a component of one class of their own, in the order of the tree.
  struct Holders {
    Component* sample = nullptr;
    std::vector<std::pair<int, Object*>> objects;
  };

  void Index(Object& object);
  Object& Find(std::string_view path, Wanted wanted, const Value& written);
  std::vector<Object*> Candidates(std::string_view path, Wanted wanted);
  const std::vector<Object*>& AllWith(Wanted wanted);
  std::pair<int, int> StepsTo(const Object& object) const;

  Object& root_;
  Object* here_;
  int indexed_ = 0;
  std::unordered_map<std::string_view, std::vector<Object*>> byName_;
  std::unordered_map<const std::type_info*, Holders> byOwnClass_;
  std::unordered_map<const std::type_info*, std::vector<Object*>> byWantedClass_;
};

}  // namespace Engine
