// Checks of a label whose exact text a script cannot know in advance, such as a clock that stopped at some moment.
#include <algorithm>
#include <string>
#include <vector>

#include "Command.h"
#include "Run.h"
#include "Sight.h"
#include "Target.h"

namespace Playtest {
namespace {

using enum Command::Needs;

/// What the target's label reads, or a failure that says it has none.
std::string LabelText(const Target& target) {
  const Engine::Object& object = target.Any();
  std::optional<std::string> label = LabelOf(object);
  // A label may sit on a child, as a button's caption does.
  for (const auto& child : object.ChildList())
    if (!label && child->IsActive()) label = LabelOf(*child);
  if (!label) throw Failure("a label", "none on " + object.Path());
  return *label;
}

/// The run's list of notes of that target; the lists are files, so the target's path must not make folders.
std::string NotesOf(const Target& target) {
  std::string name = "text note " + target.Text();
  std::ranges::replace_if(
      name, [](char c) { return c == '/' || c == '.'; }, '_');
  return name;
}

// note text TARGET, and later expect text same TARGET: the label reads as it did at the note.
const Command note("note text", RunningGame, [](Words& words) {
  const Target target(words);
  Run::Current().Append(NotesOf(target), LabelText(target));
});

const Command same("expect text same", RunningGame, [](Words& words) {
  const Target target(words);
  const std::vector<std::string> notes = Run::Current().Read(NotesOf(target));
  if (notes.empty()) throw Failure("a note of " + target.Text(), "none");
  if (const std::string now = LabelText(target); now != notes.back())
    throw Failure('"' + notes.back() + '"', '"' + now + '"');
});

}  // namespace
}  // namespace Playtest
