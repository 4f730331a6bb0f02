/*
 * Runs the engine's content checks over the chosen folders and prints each problem to stderr; the
 * exit code is 1 if there are problems, else 0.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "Engine/Core/Content.h"
#include "Engine/Core/ContentCheck.h"
#include "Engine/Core/Variables.h"

int main(int argc, char** argv) {
  CLI::App app("Loads all of the game's content and reports what is wrong with it.");
  // Folders given with --content replace this default rather than add to it.
  std::vector<std::string> folders{"content"};
  app.add_option("--content", folders, "The content folder; a further one is laid over it")
      ->check(CLI::ExistingDirectory);
  CLI11_PARSE(app, argc, argv);

  for (const std::string& folder : folders) Engine::Content::AddFolder(folder);
  Engine::Variables::DefineGlobal("testers", true);  // so that their tools are checked too
  const std::vector<std::string> problems = Engine::ContentCheck::RunAll();
  for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
  if (problems.empty()) fmt::print("The content is sound.\n");
  return problems.empty() ? 0 : 1;
}
