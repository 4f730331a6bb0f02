#pragma once

#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace App {

/// What the command line says about a launch.
struct Options {
  /// Adds `--data`, `--content` and `--set`.
  void AddTo(CLI::App& commandLine);

  /// Empty for the user's own.
  std::string dataFolder;
  /// Later ones are laid over earlier ones. Empty for the one that the program was built from.
  std::vector<std::string> contentFolders;
  /// Each is "key=value".
  std::vector<std::string> settings;
};

}  // namespace App
