// Checks of how a control looks: what a component of that very object is set to draw, such as an image's sprite, a
// tint or a lever's angle, which the labels of `print screen` do not tell.
#include <map>

#include <fmt/format.h>

#include "Command.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Description.h"
#include "Engine/Core/Json.h"
#include "Engine/Scene/ComponentClass.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Run.h"
#include "Sight.h"
#include "Target.h"

namespace Playtest {
namespace {

using enum Command::Needs;

/// The value of `Class.field` on the first component of that class that `object` carries.
Engine::Value FieldOn(const Engine::Object& object, std::string_view written) {
  const size_t dot = written.rfind('.');
  const Engine::ComponentClass* type = Engine::ComponentClass::Find(written.substr(0, dot));
  if (type == nullptr || dot == written.npos) throw Failure("a known Class.field", fmt::format("'{}'", written));
  const std::string_view name = written.substr(dot + 1);
  for (const auto& component : object.Components()) {
    if (!type->cast(component.get())) continue;
    const Engine::ComponentClass* own = Engine::ComponentClass::Of(*component);
    const Engine::FieldInfo* field = own ? own->describe().FindField(name) : nullptr;
    if (field == nullptr) throw Failure(fmt::format("a described field of {}", type->name), fmt::format("'{}'", name));
    return field->type->write(field->In(dynamic_cast<void*>(component.get())));
  }
  throw Failure(fmt::format("a {} on {}", type->name, object.Path()), "none");
}

/// What can be seen of the target, in screen units. Throws a `Failure` when nothing of it shows.
Engine::Bounds SeenOf(const Target& target) {
  const std::optional<Engine::Bounds> seen = Engine::Canvas::VisibleBounds(target.Any());
  if (!seen) throw Failure(target.Text() + " to be seen", target.Absence());
  return *seen;
}

void ExpectSameX(const Target& first, float firstX, const Target& second, float secondX, std::string_view what) {
  constexpr float kTolerance = 1;
  if (std::abs(firstX - secondX) <= kTolerance) return;
  throw Failure(fmt::format("{} of {} at x {:.0f}, as {}", what, first.Text(), secondX, second.Text()),
                fmt::format("at x {:.0f}", firstX));
}

// expect lined TARGET1 TARGET2: the middles of what can be seen of the two lie one above the other, to within a unit,
// such as a reward under the mark of the step that pays it.
const Command lined("expect lined", RunningGame, [](Words& words) {
  const Target first(words);
  const Target second(words);
  ExpectSameX(first, SeenOf(first).Center().x, second, SeenOf(second).Center().x, "the middle");
});

/// The right end of what is drawn: an image filled from the left ends where its fill amount does.
float RightEndOf(const Target& target) {
  const Engine::Bounds seen = SeenOf(target);
  const Engine::Ref<Engine::Image> image = target.Any().Get<Engine::Image>();
  if (!image || image->fill != Engine::Fill::Left) return seen.max.x;
  return seen.min.x + image->fillAmount * (seen.max.x - seen.min.x);
}

// expect reaches TARGET1 TARGET2: the right end of what is drawn of the first lies at the middle of the second, such
// as a bar's fill at the mark of the step reached.
const Command reaches("expect reaches", RunningGame, [](Words& words) {
  const Target first(words);
  const Target second(words);
  ExpectSameX(first, RightEndOf(first), second, SeenOf(second).Center().x, "the right end");
});

/// The size that a label is drawn at, once shrunk to fit its rectangle.
float LetterSizeOf(const Target& target) {
  const Engine::Object& object = target.Any();
  const Engine::Ref<Engine::Text> text = object.Get<Engine::Text>();
  if (!text) throw Failure("a label", "none on " + object.Path());
  return text->CurrentLayout().size;
}

// expect same letters TARGET1 TARGET2: the two labels are drawn at one size, such as the names of two choices side by
// side, whatever shrinking to fit has done to either.
const Command sameLetters("expect same letters", RunningGame, [](Words& words) {
  constexpr float kTolerance = 0.5f;
  const Target first(words);
  const Target second(words);
  const float firstSize = LetterSizeOf(first);
  const float secondSize = LetterSizeOf(second);
  if (std::abs(firstSize - secondSize) > kTolerance) {
    throw Failure(fmt::format("{} lettered at {:.1f}, as {}", first.Text(), secondSize, second.Text()),
                  fmt::format("at {:.1f}", firstSize));
  }
});

const Command expectLook("expect look", RunningGame, [](Words& words) {
  const Engine::Object& object = Target(words).Any();
  const Engine::Value found = FieldOn(object, words.Word());
  const Engine::Value expected = words.Json();
  if (!Matches(expected, found))
    throw Failure(fmt::format("{} on {}", Engine::ToJson(expected), object.Path()), Engine::ToJson(found));
});

const Command printLook("print look", RunningGame, [](Words& words) {
  const Engine::Object& object = Target(words).Any();
  const std::string field = words.Word();
  fmt::print("{} {} = {}\n", object.Path(), field, Engine::ToJson(FieldOn(object, field)));
});

/// How often each noted sound had played when it was noted, in this game.
std::map<std::string, int, std::less<>> soundNotes;

// note sound NAME, then expect sound again NAME: the sound has played since the note, such as a button's click.
const Command noteSound("note sound", RunningGame, [](Words& words) {
  const std::string name = words.Word();
  soundNotes[name] = Engine::Audio::TimesPlayed(name);
});

const Command soundAgain("expect sound again", RunningGame, [](Words& words) {
  const std::string name = words.Word();
  const auto note = soundNotes.find(name);
  if (note == soundNotes.end()) throw Failure("a note of " + name + " first", "none");
  if (Engine::Audio::TimesPlayed(name) == note->second) throw Failure(name + " played since the note", "not once");
});

}  // namespace
}  // namespace Playtest
