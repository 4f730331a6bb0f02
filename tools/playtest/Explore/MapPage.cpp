#include "MapPage.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>

#include <fmt/format.h>

#include "Engine/Core/Strings.h"
#include "Engine/Core/Variables.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/Template.h"
#include "Script.h"

namespace Playtest {
namespace {

namespace fs = std::filesystem;

/// The levels are one battle scene told apart by number, which the map's nodes pick: one of them stands for all.
std::string SceneKind(const std::string& scene) { return std::regex_replace(scene, std::regex("\\d+$"), ""); }

std::vector<std::string> SplitAt(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  for (size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + separator.size())) {
    parts.emplace_back(text.substr(0, at));
  }
  parts.emplace_back(text);
  return parts;
}

/// The scene and the views of what a map says is seen, without an overlay's parts or the aircraft that they show.
std::vector<std::string> ScreensIn(const std::string& seen) {
  std::vector<std::string> screens = SplitAt(std::string_view(seen).substr(0, seen.find(" + ")), " / ");
  for (std::string& screen : screens) screen.erase(std::min(screen.find(" ["), screen.size()));
  screens.front() = SceneKind(screens.front());
  return screens;
}

void AddOnce(std::vector<std::string>& list, const std::string& name) {
  if (std::ranges::find(list, name) == list.end()) list.push_back(name);
}

/// Every scene, and every view that a scene or a template that scenes name holds, shown or not; and which are popups.
std::vector<std::string> ScreensOfTheContent(std::set<std::string>& popups) {
  // As a player's game has them, without the testers' tools.
  Engine::Variables::DefineGlobal("testers", false);
  std::vector<std::string> screens;
  const auto take = [&](const Engine::Object& tree) {
    for (const std::string& view : View::ViewsIn(tree)) AddOnce(screens, view);
    for (const std::string& popup : View::PopupsIn(tree)) popups.insert(popup);
  };
  for (const std::string& name : Engine::Scenes::Names()) {
    AddOnce(screens, SceneKind(name));
    take(*Engine::Scenes::Build(name));
  }
  for (const Engine::Template& loaded : Engine::Template::AllLoaded()) take(*loaded);
  return screens;
}

std::string Cell(std::string_view text) { return text.empty() ? "(the launch)" : Engine::ReplaceAll(text, "|", "\\|"); }

std::string LastMove(const std::string& way) {
  const size_t at = way.rfind(" > ");
  return at == way.npos ? way : way.substr(at + 3);
}

}  // namespace

/// What opened a screen at the end of a way: the launch, the last move, or, when that move closed the popup of its own
/// control and the scene stayed, the game by itself after it, as the offers open once the day's reward is claimed;
/// unless the move opened the screen by its own calls, as a button that closes its popup and opens the next one does.
std::string MapPage::OpenerOf(const std::string& screen, const Line& line, const Line* before) const {
  if (line.way.empty()) return "(the launch)";
  std::string move = LastMove(line.way);
  if (line.lastMove == View::kBack || before == nullptr) return move;
  if (std::ranges::find(line.opened, screen) != line.opened.end()) return move;
  std::string holder;
  for (const std::string& part : SplitAt(line.lastMove, "/")) {
    if (popups_.contains(part)) holder = part;
  }
  const bool closed = !holder.empty() && holder != screen && std::ranges::find(line.open, holder) == line.open.end();
  if (!closed || ScreensIn(before->seen).front() != ScreensIn(line.seen).front()) return move;
  return fmt::format("by itself after {} in {}", move, holder);
}

MapPage::MapPage(const std::string& exceptionsFile, const std::vector<std::string>& mapFiles)
    : exceptionsFile_(exceptionsFile), screens_(ScreensOfTheContent(popups_)) {
  for (const std::string& file : mapFiles) {
    std::ifstream in(file);
    if (!in) throw Failure("a map in " + file, "none");
    Profile profile{fs::path(file).stem().string(), {}, {}};
    std::vector<Line> lines;
    std::map<std::string, size_t> lineAtWay;
    for (std::string text; std::getline(in, text);) {
      if (text.starts_with("# ")) {
        profile.figures = text.substr(2);
        continue;
      }
      std::vector<std::string> fields = SplitAt(text, "\t");
      fields.resize(5);
      const std::vector<std::string> opened =
          fields[4].empty() ? std::vector<std::string>{} : SplitAt(fields[4], " / ");
      lines.push_back({fields[0], fields[1], fields[2], SplitAt(fields[3], " / "), opened});
      lineAtWay.emplace(fields[1], lines.size() - 1);
    }
    for (size_t order = 0; order < lines.size(); ++order) {
      const Line& line = lines[order];
      const size_t taps = line.way.empty() ? 0 : SplitAt(line.way, " > ").size();
      const size_t cut = line.way.rfind(" > ");
      const auto before = lineAtWay.find(cut == std::string::npos ? "" : line.way.substr(0, cut));
      const std::vector<std::string> screens = ScreensIn(line.seen);
      for (size_t depth = 0; depth < screens.size(); ++depth) {
        const std::string& screen = screens[depth];
        const auto found = reached_.find(screen);
        if (found != reached_.end() && found->second.taps <= taps) continue;
        const Line* prior = taps > 0 && before != lineAtWay.end() ? &lines[before->second] : nullptr;
        const std::string opener = OpenerOf(screen, line, prior);
        reached_[screen] = {line.way, profile.name, taps, order, depth, opener};
      }
      profile.seen.push_back(line.seen);
    }
    profiles_.push_back(std::move(profile));
  }

  // A line a screen: its name, the condition that opens it or the reason that no tap does, and the scenario that
  // reaches it from that condition, by taps where a tap can, or that passes through it.
  std::ifstream in(exceptionsFile);
  if (!in) throw Failure("the screens out of the explorer's reach in " + exceptionsFile, "no such file");
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line.starts_with('#')) continue;
    const std::vector<std::string> fields = SplitAt(line, " | ");
    if (fields.size() != 3) throw Failure("name | condition | scenario", line);
    // A scenario is a script, or a program that runs scripts, as a match between two games is.
    const fs::path scenario = fs::path(exceptionsFile).parent_path() / "../scenarios" / fields[2];
    const bool exists = fs::exists(scenario.string() + ".playtest") || fs::is_regular_file(scenario);
    if (!exists) throw Failure("a scenario " + fields[2], "no such file");
    excepted_[fields[0]] = {fields[1], fields[2]};
  }
}

std::vector<std::string> MapPage::Unaccounted() const {
  std::vector<std::string> problems;
  for (const std::string& screen : screens_) {
    const bool reached = reached_.contains(screen), excepted = excepted_.contains(screen);
    if (!reached && !excepted) problems.push_back(screen + " is reached by no profile and listed nowhere");
    if (reached && excepted) problems.push_back(screen + " is reached, and still listed as out of reach");
  }
  for (const auto& [screen, excepted] : excepted_) {
    if (std::ranges::find(screens_, screen) == screens_.end()) problems.push_back(screen + " is listed but unknown");
  }
  return problems;
}

std::string MapPage::Page() const {
  std::ostringstream page;
  page
      << "# The screens\n\n"
         "Every scene, page and popup of the content, and how a player gets there by taps, as the explorer finds it\n"
         "(`explore` in [playtest.md](playtest.md)). Each way starts at the launch of a profile, on the home page "
         "once\n"
         "the first screens have gone. `scripts/explore` writes this page, and the test `explore/page` fails when it\n"
         "is out of date. A level stands for all fifty. The screens come in the order that a player meets them, and a\n"
         "control that reads like another is named with what holds it.\n\n"
         "| Screen | Opened by | Taps from the launch | Profile |\n|---|---|---|---|\n";
  // In the order that a player meets them: by the taps to them, then as the explorer found them, and of one screen
  // seen, the scene, then what is in front of it.
  std::vector<std::pair<std::string, Reached>> met(reached_.begin(), reached_.end());
  std::ranges::stable_sort(met, [](const auto& one, const auto& other) {
    return std::tie(one.second.taps, one.second.order, one.second.depth) <
           std::tie(other.second.taps, other.second.order, other.second.depth);
  });
  for (const auto& [screen, reached] : met) {
    page << fmt::format("| {} | {} | {} | {} |\n", screen, Cell(reached.opener), Cell(reached.way), reached.profile);
  }
  page << "\n## Out of the explorer's reach\n\n"
          "Screens that open only under a condition that no profile sets up, with the scenario that reaches them by\n"
          "taps from there, and screens that no tap opens, with the reason and the scenario that passes through or\n"
          "loads them.\n\n"
          "| Screen | Condition or reason | Scenario |\n|---|---|---|\n";
  RowsInScreenOrder(excepted_, [&](const std::string& screen, const Excepted& excepted) {
    page << fmt::format("| {} | {} | `tests/scenarios/{}` |\n", screen, excepted.condition, excepted.scenario);
  });
  page << "\n## Profiles\n\n| Profile | Explored |\n|---|---|\n";
  for (const Profile& profile : profiles_) page << fmt::format("| {} | {} |\n", profile.name, profile.figures);
  return page.str();
}

void MapPage::Keep(const std::string& pageFile, bool writing) const {
  const std::string page = Page();
  if (writing) {
    std::ofstream(pageFile) << page;
  } else {
    std::ifstream in(pageFile);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (written != page) throw Failure(pageFile + " as the maps give it (scripts/explore writes it)", "it out of date");
  }
  const std::vector<std::string> problems = Unaccounted();
  if (!problems.empty()) {
    throw Failure("every screen reached or listed in " + exceptionsFile_,
                  fmt::format("\n    {}", fmt::join(problems, "\n    ")));
  }
}

std::string MapPage::Way(const std::vector<View::Move>& way) {
  std::string written;
  for (const View::Move& move : way) written += (written.empty() ? "" : " > ") + move.shown;
  return written;
}

}  // namespace Playtest
