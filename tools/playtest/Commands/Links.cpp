// Links that a desktop opens, or fails to open for want of a program that takes them.
#include "Platform/Device/Links.h"

#include <fmt/format.h>

#include "Command.h"
#include "Run.h"
#include "Stage.h"

namespace Playtest {
namespace {

using enum Command::Needs;

/// `links fail PREFIX...`: from now on, in this game and in later launches, a link that starts with one of the prefixes
/// fails to open, as on a desktop with no program for it. With no prefix every link that is not refused opens again.
const Command linksFail("links fail", Nothing, [](Words& words) {
  std::string prefixes;
  while (!words.AtEnd()) prefixes += words.Word() + " ";
  char(&carried)[sizeof Run::Carried::unhandledLinks] = Run::Current().carried->unhandledLinks;
  if (prefixes.size() >= sizeof carried) throw Failure("shorter prefixes", prefixes);
  *fmt::format_to_n(carried, sizeof carried - 1, "{}", prefixes).out = '\0';
  Stage::HandLinks();
});

/// `expect link failed TEXT`: the last link that the game could not open, refused or taken by no program, starts with
/// the text.
const Command expectLinkFailed("expect link failed", RunningGame, [](Words& words) {
  const std::string expected = words.Text();
  const std::vector<std::string>& links = Platform::Links::Unopened();
  if (links.empty() || !links.back().starts_with(expected))
    throw Failure(expected, links.empty() ? "no link" : links.back());
});

}  // namespace
}  // namespace Playtest
