#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Value.h"

namespace Engine {

/// The names that a content file can use, and the rules for filling them in: `$name`, `$(sum)`, `...$list`, and the
/// keys `each`, `if` and `unless` on a list's item. docs/content.md has examples.
class Variables {
 public:
  explicit Variables(const Variables* outer = nullptr) : outer_(outer) {}

  /// Defines a name for every file, such as a setting that content may test. Not while a scene is being built, as
  /// other threads fill in its templates then.
  static void DefineGlobal(std::string name, Value value);
  /// Grows with each global defined, so that what was filled in before can tell that it may be out of date.
  static int GlobalsVersion();
  void Define(std::string name, Value value);

  /// What is filled in is not searched for variables again. Throws `DataError`.
  Value FillIn(const Value& written) const;

 private:
  const Value& Lookup(std::string_view name, const Value& written) const;
  Value Evaluate(std::string_view expression, const Value& written) const;
  Value FillInText(const Value& written) const;
  Value::Map FillInEntries(const Value& written) const;
  void AppendItem(Value::List& items, const Value& written) const;
  void AppendRepeated(Value::List& items, const Value& written) const;
  void AppendIfWanted(Value::List& items, const Value& written) const;

  const Variables* outer_;
  Value::Map values_;
};

}  // namespace Engine
