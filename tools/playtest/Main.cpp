/*
 * Fills the one shared Run from the command line, reads the script with its includes expanded, and
 * plays it. The exit status tells whether every line held, and a standard exception such as an
 * unreadable script ends in its message and a failure status.
 */
#include <filesystem>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "Run.h"

int main(int argc, char** argv) {
  Playtest::Run& run = Playtest::Run::Current();
  CLI::App commandLine("Plays the real game from a script, without a display. docs/playtest.md has the commands.");
  run.options.AddTo(commandLine);
  commandLine.add_option("--seed", run.seed, "The random seed");
  commandLine.add_flag("--realtime", run.realtime, "Keeps to 60 frames a second, for talking to a server");
  commandLine.add_flag("--verbose", run.verbose, "Prints the game's log");
  commandLine.add_option("script", run.scriptName, "A file, or - for standard input")->required();
  CLI11_PARSE(commandLine, argc, argv);

  try {
    std::ifstream file(run.scriptName);
    if (run.scriptName != "-" && !file) throw std::runtime_error("cannot read " + run.scriptName);
    const bool fromInput = run.scriptName == "-";
    // Includes are looked up from here: `tests/a.txt` gives `tests`, while a bare `a.txt` has an
    // empty parent and becomes `.` below.
    const std::string folder = fromInput ? "." : std::filesystem::path(run.scriptName).parent_path().string();
    run.lines = Playtest::ReadScript(fromInput ? std::cin : file, folder.empty() ? "." : folder);
    return run.Play() ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
