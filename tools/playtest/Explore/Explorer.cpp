#include "Explorer.h"

#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "CatchUp.h"
#include "Coverage.h"
#include "Engine/Core/Strings.h"
#include "Game/NetSdk/NetManager.h"
#include "Platform/Settings.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/Journal.h"
#include "Platform/Storage/Preferences.h"
#include "Run.h"
#include "Stage.h"
#include "Support/Patience.h"

namespace Playtest {
namespace {

namespace fs = std::filesystem;

/// What is seen once the game has ended, as by the quit dialog.
constexpr std::string_view kQuit = "(the game has quit)";
/// Any longer and a process counts as hung, in the tests' patience: a job replays its way from a launch, with a wait
/// for the servers after each move, and a move makes one.
constexpr double kLongestJobPatiences = 10;
constexpr double kLongestMovePatiences = 2;

unsigned Patiences(double count) { return static_cast<unsigned>(std::ceil(count * Patience::Seconds())); }

// A screen has settled when what is seen and the controls in reach hold for two seconds, which outlasts the menus'
// animations and a tutorial's pause before its step. One with no control to tap is given longer, since it is most
// likely on its way elsewhere, as "Loading" is.
constexpr int kFramesBetweenLooks = 15;
constexpr int kSteadyLooks = 8;
constexpr int kLongestSettleFrames = 600;

/// The settings that make the game talk to other machines, on threads and connections that a fork would not carry.
constexpr std::array kTalking = {"server.url", "offerwall.host", "social.graphUrl"};

/// How many moves are explored in a battle: its first screen's, then the pause's.
constexpr int kMostMovesAway = 1;
constexpr double kLongestSessionWait = 3;  // seconds

std::string SceneOf(const std::string& seen) { return seen.substr(0, seen.find(" / ")); }

/// Whether what is seen holds the view, by name: "Menu / PvPLeaderboard", also "Menu / UIUpgrade [Stormpike]".
bool ShowsView(const std::string& seen, const std::string& view) {
  const std::string_view views = std::string_view(seen).substr(0, seen.find(" + "));
  return std::ranges::any_of(Engine::Split(views, '/'), [&](std::string_view part) {
    part = Engine::Trim(part);
    return part.substr(0, part.find(" [")) == view;
  });
}

/// A control that the way names and that the screen no longer shows.
struct Gone : Failure {
  using Failure::Failure;
};

bool Talks() {
  return std::ranges::any_of(kTalking, [](const char* key) { return !Platform::Settings::Text(key).empty(); });
}

bool SetsTalking(const std::vector<std::string>& settings) {
  return std::ranges::any_of(settings, [](const std::string& setting) {
    return std::ranges::any_of(kTalking, [&](const char* key) { return setting.starts_with(std::string(key) + "="); });
  });
}

/// A game that talks to a server gets a little real time with each frame, so that replies arrive as they would.
void RunFramesFor(int count) {
  for (int i = 0; i < count && Stage::IsRunning(); ++i) {
    Stage::RunFrames();
    if (Talks()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

/// A game that talks to a server keeps to real time from its launch until its session has begun, as on a device, so
/// that what the server says at the start, such as an update notice, reaches the first screens.
void AwaitSession() {
  if (Platform::Settings::Text("server.url").empty()) return;
  Run& run = Run::Current();
  run.realtime = true;
  const bool online = Stage::RunUntil([] { return TesNet::NetManager::Instance().IsOnline(); }, kLongestSessionWait);
  run.realtime = false;
  if (!online) throw Failure("a session with the server", "none began");
}

void Settle() {
  std::string last;
  const auto look = [] {
    const View::Sight sight = View::Look();
    std::string seen = sight.seen;
    for (const View::Move& move : sight.moves) seen += '\n' + move.id;
    return std::pair(std::move(seen), sight.moves.size());
  };
  for (int frames = 0, steady = 0; frames < kLongestSettleFrames && Stage::IsRunning(); frames += kFramesBetweenLooks) {
    RunFramesFor(kFramesBetweenLooks);
    if (!Stage::IsRunning()) return;
    auto [seen, moves] = look();
    steady = seen == last ? steady + 1 : 0;
    last = std::move(seen);
    if (steady < kSteadyLooks || moves <= 1) continue;
    if (!Talks()) return;
    // A screen that a reply on its way would change has not settled: it settles anew once the replies are in.
    CatchUp(Session::IfAny);
    if (!Stage::IsRunning() || look().first == last) return;
    steady = 0;
  }
}

Explorer::Outcome Look() {
  if (!Stage::IsRunning()) return {.seen = std::string(kQuit)};
  View::Sight sight = View::Look();
  return {.seen = std::move(sight.seen),
          .open = std::move(sight.open),
          .moves = std::move(sight.moves),
          .overDimmers = std::move(sight.overDimmers)};
}

/// Returns the views that the move opened by its own calls.
std::vector<std::string> Make(const View::Move& move) {
  std::optional<std::vector<std::string>> opened = View::Make(move.id);
  if (!opened) throw Gone(move.shown + " in " + View::Look().seen, "it gone");
  Settle();
  return std::move(*opened);
}

/// Reaches the end of the way, and returns the views that its last move opened by its own calls.
std::vector<std::string> Follow(const std::vector<View::Move>& way) {
  std::vector<std::string> opened;
  for (const View::Move& move : way) opened = Make(move);
  return opened;
}

// An outcome file: the screen seen, then a move a line as id and description, or a problem, marked when it is a control
// gone, then the controls over a dimmer, the views open and the views that the move opened by its own calls.
void Write(const std::string& file, const Explorer::Outcome& outcome) {
  std::ofstream out(file);
  out << outcome.seen << '\n';
  if (!outcome.problem.empty()) {
    out << (outcome.gone ? "gone\t" : "problem\t") << Engine::ReplaceAll(outcome.problem, "\n", " ") << '\n';
  }
  for (const View::Move& move : outcome.moves) out << "move\t" << move.id << '\t' << move.shown << '\n';
  for (const std::string& control : outcome.overDimmers) out << "dimmed\t" << control << '\n';
  out << "open\t" << outcome.open << '\n';
  // Paths part names with slashes, so no name holds one.
  out << "opened\t" << fmt::format("{}", fmt::join(outcome.opened, "/")) << '\n';
}

Explorer::Outcome Read(const std::string& file) {
  std::ifstream in(file);
  Explorer::Outcome outcome;
  if (!std::getline(in, outcome.seen)) return {.problem = "the game crashed or hung"};
  for (std::string line; std::getline(in, line);) {
    const size_t tab = line.find('\t');
    const std::string kind = line.substr(0, tab), rest = line.substr(tab + 1);
    if (kind == "problem" || kind == "gone") {
      outcome.problem = rest;
      outcome.gone = kind == "gone";
    } else if (kind == "open") {
      outcome.open = rest;
    } else if (kind == "opened") {
      for (const std::string_view view : Engine::Split(rest, '/')) {
        if (!view.empty()) outcome.opened.emplace_back(view);
      }
    } else if (kind == "dimmed") {
      outcome.overDimmers.push_back(rest);
    } else {
      const size_t second = rest.find('\t');
      outcome.moves.push_back({rest.substr(0, second), rest.substr(second + 1)});
    }
  }
  return outcome;
}

std::string OutcomeFile(const std::string& folder, size_t job, size_t trial) {
  return fmt::format("{}/{}-{}", folder, job, trial);
}

void CopyFolder(const std::string& from, const std::string& to) {
  fs::create_directories(to);
  if (fs::exists(from)) fs::copy(from, to, fs::copy_options::recursive);
}

/// Makes one move in a fork of the process that has reached its state, with stores of its own, and writes the outcome.
/// Returns the fork's process.
pid_t TryInFork(const View::Move& move, const std::string& file) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start a process");
  if (child == 0) {
    alarm(Patiences(kLongestMovePatiences));
    Explorer::Outcome outcome;
    try {
      const std::string own = file + ".data";
      CopyFolder(Platform::DataFolder::PathOf(""), own);
      Platform::DataFolder::Open(own);
      std::vector<std::string> opened = Make(move);
      outcome = Look();
      outcome.opened = std::move(opened);
    } catch (const Gone& gone) {
      outcome = {.problem = gone.what(), .gone = true};
    } catch (const std::exception& failure) {
      outcome.problem = failure.what();
    }
    Write(file, outcome);
    std::error_code ignored;
    fs::remove_all(file + ".data", ignored);
    FlushCoverage();
    std::_Exit(EXIT_SUCCESS);
  }
  return child;
}

/// Makes each move in a fork of its own, `forks` at a time.
void TryAll(const std::vector<View::Move>& tries, int forks, const std::string& folder, size_t index, size_t& done) {
  // Each fork copies this process's data folder and then leaves it, which commits what is held back there. Committed
  // once here first, the folder stays as it is while the forks copy it: a write in the middle of a copy tears it.
  Platform::Preferences::Flush();
  Platform::DataFolder::Writes().Checkpoint();
  int running = 0;
  for (; done < tries.size(); ++done) {
    if (running == forks) {
      wait(nullptr);
      --running;
    }
    TryInFork(tries[done], OutcomeFile(folder, index, done));
    ++running;
  }
  while (running-- > 0) wait(nullptr);
}

/// A process of its own for one job: a fresh launch on a fresh copy of the stores.
[[noreturn]] void Work(const std::vector<View::Move>& way, const std::vector<View::Move>& tries, int forks,
                       size_t index, const std::string& base, const std::string& folder) {
  alarm(Patiences(kLongestJobPatiences));
  // Hundreds of games would write it, and no line of the script reads it.
  Stage::KeepLog(false);
  Run& run = Run::Current();
  // Every job starts from the same launch count, and so from the same seed.
  run.carried = new Run::Carried(*run.carried);
  run.options.dataFolder = fmt::format("{}/data-{}", folder, index);
  size_t done = 0;
  try {
    CopyFolder(base, run.options.dataFolder);
    Stage::Launch("");
    AwaitSession();
    Settle();
    std::vector<std::string> opened = Follow(way);
    if (tries.empty()) {
      Explorer::Outcome outcome = Look();
      outcome.opened = std::move(opened);
      Write(OutcomeFile(folder, index, done++), outcome);
    } else {
      if (Talks()) throw std::logic_error("a game that talks to a server cannot be forked");
      // What a fork's copy of the stores must hold.
      Platform::Preferences::Flush();
      TryAll(tries, forks, folder, index, done);
    }
  } catch (const std::exception& failure) {
    const bool gone = dynamic_cast<const Gone*>(&failure) != nullptr;
    for (; done < std::max<size_t>(tries.size(), 1); ++done) {
      Write(OutcomeFile(folder, index, done), {.problem = failure.what(), .gone = gone});
    }
  }
  std::fflush(nullptr);
  FlushCoverage();
  std::_Exit(EXIT_SUCCESS);
}

}  // namespace

std::vector<Explorer::Outcome> Explorer::RunAll(const std::vector<Job>& jobs) const {
  static int round = 0;
  const std::string folder = fmt::format("{}/round-{}", folder_, round++);
  fs::create_directories(folder);
  int running = 0;
  for (size_t index = 0; index < jobs.size(); ++index) {
    if (running == limits_.workers) {
      wait(nullptr);
      --running;
    }
    std::fflush(nullptr);
    const pid_t worker = fork();
    if (worker < 0) throw std::runtime_error("cannot start a process");
    if (worker == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      // With fewer jobs than workers, each job shares out its moves.
      const int forks = std::max(1, limits_.workers / static_cast<int>(jobs.size()));
      Work(jobs[index].way, jobs[index].tries, forks, index, folder_ + "/base", folder);
    }
    ++running;
  }
  while (running-- > 0) wait(nullptr);

  std::vector<Outcome> outcomes;
  for (size_t index = 0; index < jobs.size(); ++index) {
    for (size_t trial = 0; trial < std::max<size_t>(jobs[index].tries.size(), 1); ++trial) {
      outcomes.push_back(Read(OutcomeFile(folder, index, trial)));
    }
  }
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  return outcomes;
}

void Explorer::Take(const State& from, const View::Move& move, const Outcome& outcome, std::vector<State>& next) {
  ++movesTried_;
  std::vector<View::Move> way = from.way;
  way.push_back(move);
  if (!outcome.problem.empty()) {
    // In a battle that has played on, a control that a replay no longer finds is the battle's doing, not the game's;
    // an error or a crash there is the game's.
    const bool inBattle = from.movesAway > 0 || SceneOf(from.seen) != SceneOf(states_.front().seen);
    if (!outcome.gone || !inBattle) problems_.push_back({way, outcome.problem});
    return;
  }
  NoteOverDimmers(way, outcome);
  if (states_.size() + next.size() >= static_cast<size_t>(limits_.states)) return;
  if (!known_.insert(View::Sight{outcome.seen, outcome.moves}.Key()).second) return;
  // A battle plays on while it is explored, so that a way through it does not lead to the same place twice. Its first
  // screen and what the back key opens there, the pause, are explored, and what they lead to is only seen. A flight
  // leaves the battle over or held for the player, as the revive holds it, so what it reaches is explored anew.
  const bool flown = View::IsFlight(move);
  const int movesAway = flown ? 0 : from.movesAway + (SceneOf(from.seen) != SceneOf(states_.front().seen));
  std::vector<View::Move> moves = movesAway <= kMostMovesAway ? outcome.moves : std::vector<View::Move>{};
  // A battle is flown on from its first screen only, and once a way: each flight takes a whole battle.
  const bool mayFly = movesAway == 0 && std::ranges::none_of(way, View::IsFlight);
  if (!mayFly) std::erase_if(moves, View::IsFlight);
  next.push_back({outcome.seen, outcome.open, outcome.opened, std::move(way), std::move(moves), movesAway});
}

void Explorer::NoteOverDimmers(const std::vector<View::Move>& way, const Outcome& outcome) {
  for (const std::string& control : outcome.overDimmers) {
    if (overDimmers_.insert(control).second) problems_.push_back({way, control});
  }
}

void Explorer::Explore() {
  const Run& run = Run::Current();
  folder_ = run.scratchFolder + "/explore";
  CopyFolder(run.options.dataFolder, folder_ + "/base");

  const Outcome first = RunAll({Job{}}).front();
  if (!first.problem.empty()) {
    problems_.push_back({{}, first.problem});
    return;
  }
  NoteOverDimmers({}, first);
  states_.push_back({first.seen, first.open, {}, {}, first.moves, 0});
  known_.insert(View::Sight{first.seen, first.moves}.Key());
  // Whether a process may be forked with the game in it.
  const bool forks = !SetsTalking(run.Read("settings")) && !SetsTalking(run.options.settings);

  size_t begin = 0;
  const int rounds = limits_.depth + (limits_.deeper.empty() ? 0 : 1);
  for (int depth = 0; depth < rounds && begin < states_.size(); ++depth) {
    const size_t end = states_.size();
    std::vector<Job> jobs;
    for (size_t index = begin; index < end; ++index) {
      State& state = states_[index];
      if (depth == limits_.depth && !ShowsView(state.seen, limits_.deeper)) state.moves.clear();
      // A job without tries only looks, which a state with nothing to do needs no more.
      if (state.moves.empty()) continue;
      if (forks) {
        jobs.push_back({state.way, state.moves});
        continue;
      }
      for (const View::Move& move : state.moves) {
        std::vector<View::Move> way = state.way;
        way.push_back(move);
        jobs.push_back({std::move(way), {}});
      }
    }
    const std::vector<Outcome> outcomes = RunAll(jobs);
    std::vector<State> next;
    size_t taken = 0;
    for (size_t index = begin; index < end; ++index) {
      for (const View::Move& move : states_[index].moves) Take(states_[index], move, outcomes[taken++], next);
    }
    begin = end;
    std::ranges::move(next, std::back_inserter(states_));
  }
}

}  // namespace Playtest
