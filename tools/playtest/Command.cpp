/*
 * Keeps a list that commands join on construction, and picks from it by longest phrase.
 */
#include "Command.h"

#include <vector>

namespace Playtest {
namespace {

// Made on first use, since commands in other files may be constructed before this file's statics.
std::vector<const Command*>& AllCommands() {
  static std::vector<const Command*> commands;
  return commands;
}

}  // namespace

Command::Command(std::string_view phrase, Needs needs, Action action) : phrase(phrase), needs(needs), action(action) {
  AllCommands().push_back(this);
}

const Command& Command::Take(Words& words) {
  const Command* best = nullptr;
  for (const Command* command : AllCommands()) {
    // Tried on a copy, so a losing phrase uses up no words: "expect text start" beats "expect
    // text".
    if (Words(words).Take(command->phrase) && (!best || command->phrase.size() > best->phrase.size())) best = command;
  }
  if (best == nullptr) throw Failure("a command", "'" + words.Text() + "'");
  words.Take(best->phrase);
  return *best;
}

}  // namespace Playtest
