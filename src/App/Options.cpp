/*
 * Binds the command line's options to the fields of an Options object, which must therefore
 * outlive the parsing.
 */
#include "App/Options.h"

#include <CLI/CLI.hpp>

namespace App {

void Options::AddTo(CLI::App& commandLine) {
  commandLine.add_option("--data", dataFolder, "The folder for saves and settings.yaml")->type_name("DIR");
  // Each flag takes one folder, so a second folder needs a second --content.
  commandLine.add_option("--content", contentFolders, "The content folder; a further one is laid over it")
      ->type_name("DIR")
      ->allow_extra_args(false)
      ->check(CLI::ExistingDirectory.description(""));
  commandLine.add_option("--set", settings, "Overrides a setting")->type_name("KEY=VALUE")->allow_extra_args(false);
}

}  // namespace App
