// Checks of the screen and of the log.
#include <algorithm>
#include <cstdlib>
#include <functional>

#include <fmt/format.h>

#include "Command.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Json.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Canvas.h"
#include "Run.h"
#include "Sight.h"
#include "Stage.h"
#include "Support/Patience.h"
#include "Target.h"

namespace Playtest {
namespace {

using enum Command::Needs;

/// The object's own label, or the first below it, such as a button's caption.
std::optional<std::string> LabelWithin(const Engine::Object& object) {
  std::optional<std::string> label = LabelOf(object);
  for (const auto& child : object.ChildList()) {
    if (!label && child->IsActive()) label = LabelWithin(*child);
  }
  return label;
}

/// The object and its parents, from the top of the scene down to it.
std::vector<const Engine::Object*> LineageOf(const Engine::Object& object) {
  std::vector<const Engine::Object*> lineage;
  for (const Engine::Object* at = &object; at != nullptr; at = at->Parent().Get()) lineage.push_back(at);
  std::ranges::reverse(lineage);
  return lineage;
}

/// Whether `back` comes before `front` in hierarchy order, which a canvas draws in, so that `front` is drawn over it.
/// A parent is drawn before what it holds.
bool IsDrawnBehind(const Engine::Object& back, const Engine::Object& front) {
  const std::vector<const Engine::Object*> backLine = LineageOf(back);
  const std::vector<const Engine::Object*> frontLine = LineageOf(front);
  const auto [backFork, frontFork] = std::ranges::mismatch(backLine, frontLine);
  if (backFork == backLine.end()) return frontFork != frontLine.end();
  if (frontFork == frontLine.end()) return false;
  if (backFork == backLine.begin())
    throw Failure("two objects of one scene tree", back.Path() + " and " + front.Path());
  return (*backFork)->SiblingIndex() < (*frontFork)->SiblingIndex();
}

long TimesLogged(const std::string& text) {
  return std::ranges::count_if(Run::Current().Read("log"),
                               [&](const std::string& line) { return line.find(text) != line.npos; });
}

bool IsLogged(const std::string& text) { return TimesLogged(text) > 0; }

const Command scene("expect scene", RunningGame, [](Words& words) {
  const std::string name = words.Word();
  if (Engine::Scenes::ActiveName() != name) throw Failure("scene " + name, Engine::Scenes::ActiveName());
});

const Command visible("expect visible", RunningGame, [](Words& words) {
  const Target target(words);
  if (!target.Visible()) throw Failure(target.Text() + " to be visible", target.Absence());
});

const Command hidden("expect hidden", RunningGame, [](Words& words) {
  const Target target(words);
  if (const auto shown = target.Visible()) throw Failure(target.Text() + " to be hidden", shown->Path() + " visible");
});

// expect behind BACK FRONT: both are shown, and the second is drawn over the first.
const Command behind("expect behind", RunningGame, [](Words& words) {
  const Target back(words);
  const Target front(words);
  const Engine::Ref<Engine::Object> backShown = back.Visible();
  if (!backShown) throw Failure(back.Text() + " to be visible", back.Absence());
  const Engine::Ref<Engine::Object> frontShown = front.Visible();
  if (!frontShown) throw Failure(front.Text() + " to be visible", front.Absence());
  if (!IsDrawnBehind(*backShown, *frontShown))
    throw Failure(front.Text() + " drawn over " + back.Text(), backShown->Path() + " drawn over " + frontShown->Path());
});

/// Whether the two have an area in common, beyond touching edges.
bool Overlap(const Engine::Bounds& a, const Engine::Bounds& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// Which of two overlapping things a check looks for: the ones drawn behind the target, or in front of it.
enum class Side { Behind, InFront };

/// The first thing of the shown target's tree that `counts`, lies over part of it on that side, and neither holds it
/// nor lies within it; none when nothing does.
Engine::Ref<Engine::Object> Overlapping(const Target& target, Side side,
                                        const std::function<bool(const Engine::Object&)>& counts) {
  const Engine::Ref<Engine::Object> shown = target.Visible();
  if (!shown) throw Failure(target.Text() + " to be visible", target.Absence());
  const Engine::Bounds area = *Engine::Canvas::VisibleBounds(*shown);
  for (const Engine::Ref<Engine::Object>& object : AllObjects()) {
    if (object->IsWithin(*shown) || shown->IsWithin(*object) || !IsVisible(*object) || !counts(*object)) continue;
    if (LineageOf(*object).front() != LineageOf(*shown).front()) continue;  // another tree, with an order of its own
    const std::optional<Engine::Bounds> bounds = Engine::Canvas::VisibleBounds(*object);
    if (!bounds || !Overlap(area, *bounds)) continue;
    if (side == Side::Behind ? IsDrawnBehind(*object, *shown) : IsDrawnBehind(*shown, *object)) return object;
  }
  return nullptr;
}

// expect clear TARGET: it shows, and nothing that the player reads or taps lies under any part of it.
const Command clear("expect clear", RunningGame, [](Words& words) {
  const Target target(words);
  const auto read = [](const Engine::Object& object) { return LabelOf(object) || IsControl(object); };
  if (const Engine::Ref<Engine::Object> under = Overlapping(target, Side::Behind, read))
    throw Failure(target.Text() + " over nothing that is read or tapped", "it over " + under->Path());
});

bool Draws(const Engine::Object& object) {
  return std::ranges::any_of(object.GetAll<Engine::Drawable>(), [](const Engine::Ref<Engine::Drawable>& drawable) {
    return drawable->IsEnabled() && !drawable->IsGroup();
  });
}

// expect uncovered TARGET: it shows, and nothing that is drawn over it, a picture as much as a label, lies over any
// part of it, such as a coin that flies past a title.
const Command uncovered("expect uncovered", RunningGame, [](Words& words) {
  const Target target(words);
  if (const Engine::Ref<Engine::Object> over = Overlapping(target, Side::InFront, Draws))
    throw Failure(target.Text() + " with nothing drawn over it", over->Path() + " over it");
});

// expect centred TARGET1 TARGET2: the middles of what can be seen of the two are the same, to within a unit.
const Command centred("expect centred", RunningGame, [](Words& words) {
  constexpr float kTolerance = 1;
  const Target inner(words);
  const Target outer(words);
  const Engine::Vec2 innerMiddle = PointOn(inner.Any());
  const Engine::Vec2 outerMiddle = PointOn(outer.Any());
  if (glm::distance(innerMiddle, outerMiddle) > kTolerance) {
    throw Failure(
        fmt::format("{} centred on {} at {:.0f} {:.0f}", inner.Text(), outer.Text(), outerMiddle.x, outerMiddle.y),
        fmt::format("its middle at {:.0f} {:.0f}", innerMiddle.x, innerMiddle.y));
  }
});

const Command text("expect text", RunningGame, [](Words& words) {
  const Engine::Object& object = Target(words).Any();
  const std::string expected = words.Text();
  const std::optional<std::string> found = LabelWithin(object);
  if (found != expected)
    throw Failure('"' + expected + '"', found ? '"' + *found + '"' : "no label on " + object.Path());
});

// until text TARGET TEXT: runs until the target reads so, such as a label that a server's reply fills in.
const Command untilText("until text", RunningGame, [](Words& words) {
  const Target target(words);
  const std::string expected = words.Text();
  std::optional<std::string> found;
  const auto reads = [&] {
    const std::vector<Engine::Ref<Engine::Object>> named = target.Matches();
    found = named.empty() ? std::nullopt : LabelWithin(target.Any());
    return found == expected;
  };
  if (!Stage::RunUntil(reads, Patience::Seconds()))
    throw Failure('"' + expected + '"', found ? '"' + *found + '"' : "no label on " + target.Text());
});

// until text above TARGET N [SECONDS]: runs until the target reads a number above N, such as a score that the other
// player of a match sends, whose value no script can know.
const Command untilTextAbove("until text above", RunningGame, [](Words& words) {
  const Target target(words);
  const double limit = words.Number();
  const double seconds = words.NumberOr(Patience::Seconds());
  std::optional<std::string> found;
  const auto exceeds = [&] {
    found = target.Matches().empty() ? std::nullopt : LabelWithin(target.Any());
    if (!found) return false;
    char* end = nullptr;
    const double number = std::strtod(found->c_str(), &end);
    return end != found->c_str() && *end == '\0' && number > limit;
  };
  if (!Stage::RunUntil(exceeds, seconds))
    throw Failure(fmt::format("a number above {}", limit), found ? '"' + *found + '"' : "no label on " + target.Text());
});

// expect text start TARGET TEXT: the label begins with the text, for one that ends in a live count or clock.
const Command textStart("expect text start", RunningGame, [](Words& words) {
  const Engine::Object& object = Target(words).Any();
  const std::string expected = words.Text();
  const std::optional<std::string> found = LabelWithin(object);
  if (!found || !found->starts_with(expected))
    throw Failure("a label that begins \"" + expected + '"',
                  found ? '"' + *found + '"' : "no label on " + object.Path());
});

const Command field("expect field", RunningGame, [](Words& words) {
  const Engine::Value found = Target(words).FieldValue();
  const Engine::Value expected = words.Json();
  if (!Matches(expected, found)) throw Failure(Engine::ToJson(expected), Engine::ToJson(found));
});

const Command sound("expect sound", RunningGame, [](Words& words) {
  const std::string name = words.Word();
  if (Engine::Audio::TimesPlayed(name) == 0) throw Failure(name + " to have been played", "no trace of it");
});

const Command log("expect log", Nothing, [](Words& words) {
  const std::string wanted = words.Text();
  if (!IsLogged(wanted)) throw Failure("a log line with \"" + wanted + '"', "none");
});

const Command logs("expect logs", Nothing, [](Words& words) {
  const std::string wanted = words.Word();
  const long count = words.Integer();
  if (TimesLogged(wanted) != count) throw Failure(std::to_string(count), std::to_string(TimesLogged(wanted)));
});

// until log TEXT: runs until the log holds the text, such as a reply that the game drops with a warning and that
// changes nothing on the screen.
const Command untilLog("until log", RunningGame, [](Words& words) {
  const std::string wanted = words.Text();
  if (!Stage::RunUntil([&] { return IsLogged(wanted); }, Patience::Seconds()))
    throw Failure("a log line with \"" + wanted + '"', "none");
});

const Command noLog("expect no log", Nothing, [](Words& words) {
  const std::string unwanted = words.Text();
  if (IsLogged(unwanted)) throw Failure("no log line with \"" + unwanted + '"', "one");
});

// The stage looks these up when an error is logged.
const Command allowLog("allow log", Nothing, [](Words& words) { words.Text(); });

}  // namespace
}  // namespace Playtest
