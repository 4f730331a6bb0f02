#pragma once

#include <string_view>

#include "Script.h"

namespace Playtest {

/// A word of the script language. Defining one at namespace scope, in a file under `Commands/`, adds it.
class Command {
 public:
  enum class Needs { Nothing, Stores, RunningGame };
  using Action = void (*)(Words& words);

  /// `phrase` may be several words, such as "expect scene".
  Command(std::string_view phrase, Needs needs, Action action);

  /// Takes the longest phrase that `words` starts with. Throws a `Failure` when there is none.
  static const Command& Take(Words& words);

  const std::string_view phrase;
  const Needs needs;
  const Action action;
};

}  // namespace Playtest
