#pragma once

#include <functional>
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
  /// What a template field gives: the name of a template, or an object written in place.
  static Blueprint OfTemplate(const Value& from);
  /// Tells apart what template fields give: a name as it stands, an object written in place as its whole text.
  static std::string KeyOf(const Value& from);

  /// While one lives, the values that the fields of a blueprint could give a template field, each text that names a
  /// template and each map that uses one, are worked out on other threads, and so are those that theirs could give in
  /// turn. `OfTemplate` takes one that is ready, waits for one under way, and works out itself one not yet begun, or
  /// one in error, which it reports.
  class Ahead {
   public:
    /// `wanted` tells those that need working out; it is asked on the other threads. A blueprint worked through
    /// before is passed over, as what it could give was asked for when it was built.
    Ahead(const std::shared_ptr<const Blueprint>& blueprint, std::function<bool(const Value&)> wanted);
    Ahead(const Ahead&) = delete;
    Ahead& operator=(const Ahead&) = delete;
    /// Stops the threads, once what they have begun is done.
    ~Ahead();

   private:
    struct Work;
    std::unique_ptr<Work> work_;
  };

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
