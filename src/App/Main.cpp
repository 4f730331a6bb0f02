/*
 * Turns the command line into a running game and an exit status. Folders and settings are opened
 * first, then the window and audio device, and only then is the first scene asked for and the
 * frame loop entered. Exceptions from any of these steps end up as one line on stderr.
 */
#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "App/Launch.h"
#include "App/WindowLoop.h"
#include "Engine/Application.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/Window.h"
#include "Engine/Scene/Scenes.h"
#include "Platform/Device/Links.h"

namespace {

int Play(const App::Options& options) {
  App::OpenFolders(options);
  Platform::Links::UseDesktop();
  Engine::Window window("Veldra");
  Engine::Audio::OpenDevice();

  // The log already has the file, the line and what is wrong.
  int status = EXIT_SUCCESS;
  // Subscribed before StartGame, so a failure of the first scene also ends the loop and sets the
  // exit status.
  Engine::Scenes::LoadFailed.Subscribe(Engine::kForever, [&] {
    status = EXIT_FAILURE;
    Engine::Application::RequestQuit();
  });

  Engine::Random::Seed(std::random_device()());
  App::StartGame();
  App::RunInWindow(window);
  Engine::Application::Shutdown();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App commandLine("Veldra, a vertical shoot-'em-up. Hold the mouse button to fly; Escape goes back.", "veldra");
  commandLine.set_version_flag("--version", "Veldra " VELDRA_VERSION);
  App::Options options;
  options.AddTo(commandLine);
  CLI11_PARSE(commandLine, argc, argv);

  try {
    return Play(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "veldra: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
