// The explorer, which maps the screens that taps reach, and the page that gathers its maps.
#include <chrono>
#include <fstream>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "Command.h"
#include "Explore/Explorer.h"
#include "Explore/MapPage.h"

namespace Playtest {
namespace {

using enum Command::Needs;

Explorer::Limits TakeLimits(Words& words) {
  Explorer::Limits limits;
  while (!words.AtEnd()) {
    if (words.Take("depth")) {
      limits.depth = words.Integer();
    } else if (words.Take("states")) {
      limits.states = words.Integer();
    } else if (words.Take("workers")) {
      limits.workers = std::max(words.Integer(), 1);
    } else if (words.Take("deeper")) {
      limits.deeper = words.Word();
    } else {
      throw Failure("depth, states, workers or deeper", "'" + words.Text() + "'");
    }
  }
  return limits;
}

std::string Problems(const Explorer& explorer) {
  std::string problems;
  for (const Explorer::Problem& problem : explorer.Problems()) {
    const std::string where = problem.way.empty() ? "at the launch" : "after " + MapPage::Way(problem.way);
    problems += fmt::format("\n    {}: {}", where, problem.what);
  }
  return problems;
}

// A map a line: what is seen, the shortest way there, the id of its last move, the views open and the views that the
// last move opened by its own calls, apart by tabs. A screen with a problem on the way fails the line, after the map is
// written.
const Command explore("explore", Nothing, [](Words& words) {
  const std::string file = words.Word();
  Explorer explorer(TakeLimits(words));
  const auto began = std::chrono::steady_clock::now();
  explorer.Explore();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

  std::ofstream out(file);
  out << fmt::format("# {} screens seen, {} moves tried\n", explorer.States().size(), explorer.MovesTried());
  for (const Explorer::State& state : explorer.States()) {
    const std::string last = state.way.empty() ? "" : state.way.back().id;
    out << fmt::format("{}\t{}\t{}\t{}\t{}\n", state.seen, MapPage::Way(state.way), last, state.open,
                       fmt::join(state.opened, " / "));
  }
  if (!out) throw Failure("to write " + file, "that it cannot");
  fmt::print("{}: {} screens seen, {} moves tried, in {:.1f} s\n", file, explorer.States().size(),
             explorer.MovesTried(), seconds);
  if (!explorer.Problems().empty()) throw Failure("no problem on the way", Problems(explorer));
});

// `explore page check|write PAGE EXCEPTIONS MAP...`
const Command page("explore page", Stores, [](Words& words) {
  const bool writing = !words.Either("check", "write");
  const std::string page = words.Word();
  const std::string exceptions = words.Word();
  std::vector<std::string> maps;
  while (!words.AtEnd()) maps.push_back(words.Word());
  MapPage(exceptions, maps).Keep(page, writing);
});

}  // namespace
}  // namespace Playtest
