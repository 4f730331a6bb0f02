#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <sys/types.h>

#include "App/Options.h"
#include "Script.h"

namespace Playtest {

/// One run of a script, as every process that takes part in it sees it.
///
/// The first process never touches the game. It forks one process for each launch, and one for the lines between two
/// launches, so that each starts with fresh statics. What one of them leaves for the next goes through `Carried`.
struct Run {
  /// Lives in memory that the processes share.
  struct Carried {
    size_t nextLine = 0;
    int launches = 0;
    /// How many marks `until caught up` has had the peer send.
    int marks = 0;
    bool killedOnPurpose = false;
    char clock[64] = "2026-06-10T10:00:00+02:00";
    int windowWidth = 720, windowHeight = 1280;
    /// What every write to the disk fails with (an `errno`), or 0.
    int diskRefusal = 0;
    /// The store write after which the game is killed: 0 while counting only, -1 while not watching.
    int killAfterWrite = -1;
    int writesSeen = 0;
    /// Counts only the writes made while this scene is the active one, unless it is empty.
    char killInScene[64] = "";
    /// The beginnings of the links that fail to open, as on a desktop with no program for them, split by blanks.
    char unhandledLinks[256] = "";
  };

  static Run& Current();

  /// Runs the whole script, and returns whether every line held.
  bool Play();

  /// A setting for this process and for every later one.
  void Set(const std::string& assignment) const;
  /// Ends a process that a command started, such as a server, when the run ends.
  void KillAtEnd(pid_t process) const;

  // Lists of lines that last for the whole run, whichever process adds to them.
  void Append(const std::string& list, std::string_view line) const;
  std::vector<std::string> Read(const std::string& list) const;

  /// Prints a failure, as of the line that is being run.
  void Report(std::string_view problem) const;

  std::string scriptName;
  std::vector<Line> lines;
  App::Options options;
  uint64_t seed = 1;
  bool realtime = false;
  bool verbose = false;
  /// Removed when the run ends.
  std::string scratchFolder;
  Carried* carried = nullptr;
};

}  // namespace Playtest
