#pragma once

#include <set>
#include <string>
#include <vector>

#include "View.h"

namespace Playtest {

/// Walks the game by taps, breadth first, from the data folder and clock that the script has set up, and finds every
/// screen within reach with the shortest way to it.
///
/// Each state is reached anew from a fresh launch on a fresh copy of the data folder, by replaying its way. Without a
/// server to talk to, the process that has reached a state forks once for each move from it, and each fork moves its
/// stores to a copy of its own, which gives what a replay would give at a fraction of the cost. A game that talks to a
/// server cannot be forked with its connection, so it replays the way for every move.
class Explorer {
 public:
  struct Limits {
    int depth = 8;
    int states = 400;
    int workers = 2;
    /// A view from which the states at the depth are explored one move further, so that a profile too costly to
    /// explore deeper as a whole still reaches what lies behind it.
    std::string deeper;
  };

  /// A screen found, with the shortest way there; of two ways as short, the one found first.
  struct State {
    std::string seen;
    /// The views shown there, covered or not.
    std::string open;
    /// The views that the last move of the way opened by its own calls.
    std::vector<std::string> opened;
    std::vector<View::Move> way;
    std::vector<View::Move> moves;
    /// The moves on the way that were made away from the first scene, in a battle that plays on as they are made,
    /// since the last flight.
    int movesAway = 0;
  };

  /// What a move led to, and what went wrong on the way.
  struct Outcome {
    std::string seen;
    std::string open;
    std::vector<std::string> opened;
    std::vector<View::Move> moves;
    std::string problem;
    /// The problem is a control that the way names and the screen no longer shows, not an error or a crash.
    bool gone = false;
    /// The controls in reach that a popup's dimmer should cover: a fault of the screen, which is still explored.
    std::vector<std::string> overDimmers;
  };

  struct Problem {
    std::vector<View::Move> way;
    std::string what;
  };

  explicit Explorer(Limits limits) : limits_(limits) {}

  /// Explores from a launch. The same stores, settings, clock and seed give the same map.
  void Explore();

  const std::vector<State>& States() const { return states_; }
  const std::vector<Problem>& Problems() const { return problems_; }
  int MovesTried() const { return movesTried_; }

 private:
  /// Reaches the end of `way` from a launch, then makes each of `tries` from there, or only looks when there are none.
  struct Job {
    std::vector<View::Move> way;
    std::vector<View::Move> tries;
  };

  /// Runs the jobs, at most `workers` at a time, and returns their outcomes in order: one for each try, or one for a
  /// job without tries.
  std::vector<Outcome> RunAll(const std::vector<Job>& jobs) const;
  void Take(const State& from, const View::Move& move, const Outcome& outcome, std::vector<State>& next);
  /// Records each control over a dimmer once, at the first way found to it, which is one of the shortest.
  void NoteOverDimmers(const std::vector<View::Move>& way, const Outcome& outcome);

  Limits limits_;
  std::string folder_;
  std::vector<State> states_;
  /// What tells the states found apart.
  std::set<std::string> known_;
  std::vector<Problem> problems_;
  std::set<std::string> overDimmers_;
  int movesTried_ = 0;
};

}  // namespace Playtest
