#pragma once

#include <optional>
#include <string_view>

#include "Engine/Scene/Blueprint.h"
#include "Engine/Scene/Object.h"

namespace Engine {

/// Where a new copy goes. A position or angle is in the world; without one the copy keeps its source's local one.
struct Placement {
  Ref<Object> parent;
  std::optional<Vec2> position;
  std::optional<float> angle;
  /// Overrides the source's own switch, so that a copy can be set up before it wakes.
  std::optional<bool> active;
};

/// An object to make copies of. One from content is never active and lives as long as the process; its components can
/// be read like any others. As a field, content gives the name of a file in `templates/`, or writes an object in place.
class Template : public Ref<Object> {
 public:
  using Ref::Ref;
  Template(Ref<Object> source) : Ref(source) {}

  /// `Load("enemies/Scout")`. Throws `DataError`.
  static Template Load(std::string_view name);
  static std::vector<Template> AllLoaded();

  static Template FromValue(const Value& from);
  /// While the result lives, the templates that `blueprint`'s fields name or write in place, and those that theirs
  /// name in turn, are worked out on other threads, so that building it finds most of them ready. Those built already
  /// are left out.
  static Blueprint::Ahead WorkOutAhead(const std::shared_ptr<const Blueprint>& blueprint);
  Value ToValue() const;
};

/// Copies a template or a live subtree, with its described fields. References inside it point at the copy afterwards.
/// The copy is in place before it wakes, which it does inside the call.
Ref<Object> Instantiate(Ref<Object> source, const Placement& placement = {});

}  // namespace Engine
