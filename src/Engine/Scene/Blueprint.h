#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Value.h"
#include "Engine/Scene/ComponentClass.h"

namespace Engine {

/// An object as content writes it, with its templates, parameters and overrides worked out. docs/content.md has the
/// syntax.
struct Blueprint {
  /// One component.
  struct Part {
    const ComponentClass* type = nullptr;
    /// What follows the class in a key such as "Gun#2", which tells two of one class apart.
    std::string label;
    bool enabled = true;
    Value fields;
  };

  // These two throw `DataError`.
  /// The last few files asked for are kept expanded, so that a scene loaded again is not worked out again.
  static std::shared_ptr<const Blueprint> OfFile(const std::string& file);
  /// `definition` has had its variables filled in.
  static Blueprint Of(const Value& definition);

  /// Whether the template in `file` can only be used with arguments.
  static bool NeedsArguments(const std::string& file);

  Origin origin;
  std::string name;
  std::string tag;
  bool active = true;
  Vec2 position{0};
  float angle = 0;
  Vec2 scale{1};
  std::vector<Part> components;
  std::vector<Blueprint> children;
};

}  // namespace Engine
