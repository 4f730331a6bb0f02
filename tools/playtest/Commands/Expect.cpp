// Checks of the screen and of the log.
#include "Command.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Json.h"
#include "Engine/Scene/Scenes.h"
#include "Run.h"
#include "Sight.h"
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

const Command text("expect text", RunningGame, [](Words& words) {
  const Engine::Object& object = Target(words).Any();
  const std::string expected = words.Text();
  const std::optional<std::string> found = LabelWithin(object);
  if (found != expected)
    throw Failure('"' + expected + '"', found ? '"' + *found + '"' : "no label on " + object.Path());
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

const Command noLog("expect no log", Nothing, [](Words& words) {
  const std::string unwanted = words.Text();
  if (IsLogged(unwanted)) throw Failure("no log line with \"" + unwanted + '"', "one");
});

// The stage looks these up when an error is logged.
const Command allowLog("allow log", Nothing, [](Words& words) { words.Text(); });

}  // namespace
}  // namespace Playtest
