// Starting and ending the game, and letting time pass.
#include "Command.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Time/Clock.h"
#include "Run.h"
#include "Stage.h"
#include "Support/Patience.h"
#include "Target.h"

namespace Playtest {
namespace {

using enum Command::Needs;

// The name is optional: with no word left, an empty string is passed on.
const Command launch("launch", Nothing, [](Words& words) { Stage::Launch(words.AtEnd() ? "" : words.Word()); });
const Command quit("quit", RunningGame, [](Words&) { Stage::Quit(); });
const Command kill("kill", RunningGame, [](Words&) { Stage::Kill(); });
const Command suspend("suspend", RunningGame, [](Words&) { Stage::Suspend(); });
const Command resume("resume", RunningGame, [](Words&) { Stage::Resume(); });

const Command set("set", Nothing, [](Words& words) { Run::Current().Set(words.Text()); });
const Command realtime("realtime", Nothing, [](Words& words) { Run::Current().realtime = words.Either("on", "off"); });
// Frames are run after the load is asked for, so the game has moved on before the next command is
// read.
const Command load("load", RunningGame, [](Words& words) {
  Engine::Scenes::Load(words.Word());
  Stage::RunFrames();
});

const Command clock("clock", Nothing, [](Words& words) {
  const std::string word = words.Word();
  if (word.starts_with('+') || word.starts_with('-')) {
    // A plus sign is cut off and a minus sign kept: "+90" skips one character and shifts by 90,
    // "-90" skips none and shifts by -90. A word with neither sign goes whole to `Set`.
    Engine::Clock::Shift(Engine::Value(word.substr(word[0] == '+')).AsDouble());
  } else {
    Engine::Clock::Set(word);
  }
});

const Command wait("wait", RunningGame, [](Words& words) { Stage::RunSeconds(words.Number()); });

// The name comes first, then an optional limit in seconds. The active scene is asked for at each
// check, and the failure names the one active when the wait gave up.
const Command untilScene("until scene", RunningGame, [](Words& words) {
  const std::string name = words.Word();
  if (!Stage::RunUntil([&] { return Engine::Scenes::ActiveName() == name; }, words.NumberOr(Patience::Seconds()))) {
    throw Failure("scene " + name, "still " + Engine::Scenes::ActiveName());
  }
});

// The target's words are read once, but its visibility is asked for anew at each check, so an
// object that appears during the wait can end it.
const Command untilVisible("until visible", RunningGame, [](Words& words) {
  const Target target(words);
  if (!Stage::RunUntil([&] { return static_cast<bool>(target.Visible()); }, words.NumberOr(Patience::Seconds()))) {
    throw Failure(target.Text() + " to show", target.Absence());
  }
});

// Holds whenever nothing visible answers to the target, so one that never showed passes too. To
// prove that something went away, wait for it with `until visible` first.
const Command untilHidden("until hidden", RunningGame, [](Words& words) {
  const Target target(words);
  if (!Stage::RunUntil([&] { return !target.Visible(); }, words.NumberOr(Patience::Seconds()))) {
    throw Failure(target.Text() + " to go", "it still there");
  }
});

}  // namespace
}  // namespace Playtest
