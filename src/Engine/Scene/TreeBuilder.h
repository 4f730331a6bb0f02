#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Blueprint.h"
#include "Engine/Scene/Object.h"

namespace Engine {

/// Makes trees of objects, from a blueprint or from another tree. It calls no hook. Engine-internal.
///
/// Both ways make every object and component first and fill in fields afterwards, so a reference can point anywhere.
class TreeBuilder {
 public:
  // These two throw `DataError`.
  static std::unique_ptr<Object> BuildScene(const Blueprint& blueprint);
  static void BuildInto(Object& root, const Blueprint& blueprint);

  static Object& Copy(const Object& source, Object& parent, bool active);

 private:
  class CopyMap;

  static void Construct(Object& object, const Blueprint& blueprint);
  static void ReadFields(Object& object, const Blueprint& blueprint, Linker& linker);
  static std::unique_ptr<Object> CopyTree(const Object& source, CopyMap& copies);
};

}  // namespace Engine
