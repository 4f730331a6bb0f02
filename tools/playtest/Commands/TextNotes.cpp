// Checks of what a script cannot know in advance: the text of a label, such as a clock that stopped at some moment, and
// which of several things a random draw showed over many launches.
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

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

/// The run's list of notes of that kind of the target; the lists are files, so the target's path must not make folders.
std::string NotesOf(std::string_view kind, const Target& target) {
  std::string name = std::string(kind) + " note " + target.Text();
  std::ranges::replace_if(
      name, [](char c) { return c == '/' || c == '.'; }, '_');
  return name;
}

// note text TARGET, and later expect text same TARGET: the label reads as it did at the note.
const Command note("note text", RunningGame, [](Words& words) {
  const Target target(words);
  Run::Current().Append(NotesOf("text", target), LabelText(target));
});

const Command same("expect text same", RunningGame, [](Words& words) {
  const Target target(words);
  const std::vector<std::string> notes = Run::Current().Read(NotesOf("text", target));
  if (notes.empty()) throw Failure("a note of " + target.Text(), "none");
  if (const std::string now = LabelText(target); now != notes.back())
    throw Failure('"' + notes.back() + '"', '"' + now + '"');
});

constexpr std::string_view kShown = "shown";

// note visible TARGET, and later expect seen TARGET: the target showed at one of its notes at least.
const Command noteVisible("note visible", RunningGame, [](Words& words) {
  const Target target(words);
  Run::Current().Append(NotesOf("sight", target), target.Visible() ? kShown : "hidden");
});

const Command seen("expect seen", Nothing, [](Words& words) {
  const Target target(words);
  const std::vector<std::string> notes = Run::Current().Read(NotesOf("sight", target));
  if (std::ranges::find(notes, kShown) == notes.end())
    throw Failure(target.Text() + " to show at one of its notes",
                  notes.empty() ? std::string("no note of it") : fmt::format("hidden at all {}", notes.size()));
});

}  // namespace
}  // namespace Playtest
