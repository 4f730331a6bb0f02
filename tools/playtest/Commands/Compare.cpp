// Checks of saved numbers that a script cannot know exactly in advance, such as a score that the pilot earns.
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Command.h"
#include "Engine/Core/Json.h"
#include "Platform/Storage/SaveStore.h"
#include "Run.h"
#include "Sight.h"
#include "Target.h"

namespace Playtest {
namespace {

using enum Command::Needs;

/// The saved integer, or a failure that says it is missing.
int64_t SavedNumber(const std::string& key) {
  const std::optional<Engine::Value> stored = Platform::SaveStore::FindValue(key);
  if (!stored) throw Failure("a number saved under " + key, "absent");
  return stored->AsInt64();
}

/// The list of the run that keeps what `note save` took down, which every process of the run sees.
std::string NotesOf(const std::string& key) { return "note " + key; }

// expect save above KEY N: the saved number is more than N.
const Command above("expect save above", Stores, [](Words& words) {
  const std::string key = words.Word();
  const int limit = words.Integer();
  if (const int64_t saved = SavedNumber(key); saved <= limit)
    throw Failure(fmt::format("{} above {}", key, limit), std::to_string(saved));
});

// expect save equal KEY1 KEY2: the two saved numbers are the same.
const Command equal("expect save equal", Stores, [](Words& words) {
  const std::string first = words.Word();
  const std::string second = words.Word();
  const int64_t one = SavedNumber(first), other = SavedNumber(second);
  if (one != other) throw Failure(fmt::format("{} equal to {} ({})", first, second, other), std::to_string(one));
});

// note save KEY, and later expect save change KEY N: the number has grown by N since the note. With `by TARGET...` in
// place of N, by what those labels read, as a pay-out screen shows it.
const Command note("note save", Stores, [](Words& words) {
  const std::string key = words.Word();
  Run::Current().Append(NotesOf(key), std::to_string(SavedNumber(key)));
});

/// The first whole number in what the label reads, such as 462 in "+462 gold".
int64_t NumberOnLabel(const Target& target) {
  const Engine::Ref<Engine::Object> shown = target.Visible();
  if (!shown) throw Failure(target.Text() + " to show", target.Absence());
  const std::string text = LabelOf(*shown).value_or("");
  const size_t digit = text.find_first_of("0123456789");
  if (digit == text.npos) throw Failure(target.Text() + " to read a number", "\"" + text + "\"");
  return std::stoll(text.substr(digit));
}

/// N, or `by TARGET...`: what the labels read, added up.
int64_t ExpectedChange(Words& words) {
  if (!words.Take("by")) return words.Integer();
  int64_t sum = NumberOnLabel(Target(words));
  while (!words.AtEnd()) sum += NumberOnLabel(Target(words));
  return sum;
}

const Command change("expect save change", Stores, [](Words& words) {
  const std::string key = words.Word();
  const int64_t expected = ExpectedChange(words);
  const std::vector<std::string> notes = Run::Current().Read(NotesOf(key));
  if (notes.empty()) throw Failure("a note of " + key, "none");
  if (const int64_t grown = SavedNumber(key) - std::stoll(notes.back()); grown != expected)
    throw Failure(fmt::format("{} to have changed by {}", key, expected), std::to_string(grown));
});

}  // namespace
}  // namespace Playtest
