// A disk that refuses writes, and a game killed right after a chosen write to its stores.
#include <cerrno>
#include <fstream>

#include <fmt/format.h>

#include "Command.h"
#include "Run.h"
#include "Stage.h"

namespace Playtest {
namespace {

using enum Command::Needs;

/// `disk full`, `disk read-only` or `disk ok`: from now on, in this game and in later launches.
const Command disk("disk", Nothing, [](Words& words) {
  int& refusal = Run::Current().carried->diskRefusal;
  if (words.Take("full")) {
    refusal = ENOSPC;
  } else if (words.Take("read-only")) {
    refusal = EROFS;
  } else if (words.Take("ok")) {
    refusal = 0;
  } else {
    throw Failure("full, read-only or ok", words.Text());
  }
  Stage::WatchStores();
});

/// `kill after write N [in SCENE]`: counts the steps of store writes from here on (each staged write, the journal, each
/// file and the sync), only while SCENE is the active one if it is given, and kills the game with no hook run right
/// after the Nth, which ends the script. 0 only counts.
const Command killAfterWrite("kill after write", Nothing, [](Words& words) {
  Run::Carried& carried = *Run::Current().carried;
  carried.killAfterWrite = words.Integer();
  const std::string scene = words.Take("in") ? words.Word() : "";
  *fmt::format_to_n(carried.killInScene, sizeof carried.killInScene - 1, "{}", scene).out = '\0';
  carried.writesSeen = 0;
  const std::ofstream emptied(Run::Current().scratchFolder + "/writes", std::ios::trunc);
  Stage::WatchStores();
});

/// The steps counted since `kill after write`, one a line.
const Command printWrites("print writes", Nothing, [](Words&) {
  int number = 0;
  for (const std::string& step : Run::Current().Read("writes")) fmt::print("store write {}: {}\n", ++number, step);
  fmt::print("store writes: {}\n", Run::Current().carried->writesSeen);
});

}  // namespace
}  // namespace Playtest
