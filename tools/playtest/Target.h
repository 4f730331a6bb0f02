#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentClass.h"
#include "Script.h"

namespace Playtest {

/// Something that a script names: the end of a path, `@Class.field[2]`, `@Class.Operation(1)`, or a "label".
/// It is looked for anew each time that it is asked.
class Target {
 public:
  explicit Target(Words& words);

  /// The first visible object that it names; empty when none is.
  Engine::Ref<Engine::Object> Visible() const;
  /// A visible object if there is one, else any. Throws a `Failure` when it names nothing.
  Engine::Object& Any() const;
  /// Every object that it names, in the order of the scene.
  std::vector<Engine::Ref<Engine::Object>> Matches() const;
  /// For `@Class.field`, the field's value; otherwise null.
  Engine::Value FieldValue() const;

  /// Why `Visible` is empty.
  std::string Absence() const;
  const std::string& Text() const { return text_; }

 private:
  bool isLabel_;
  std::string text_;
};

/// `Class.member`, with the first component of that class: an active one if there is any.
struct Member {
  /// Throws a `Failure` for an unknown class.
  explicit Member(std::string_view written);

  /// The component as its own class, which may describe more than the one named. Throws a `Failure` when there is none.
  const Engine::Description& Description() const;
  void* Instance() const;

  const Engine::ComponentClass* type;
  std::string name;
  Engine::Ref<Engine::Component> component;
};

/// Every object of the scene and every kept one, active or not, parents first.
std::vector<Engine::Ref<Engine::Object>> AllObjects();

}  // namespace Playtest
