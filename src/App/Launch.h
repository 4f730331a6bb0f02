#pragma once

#include "App/Options.h"

/// The steps from a command line to a running game, which the program and the scripted player share. They throw an
/// exception whose message is meant for the user.
namespace App {

/// Opens the content folders, reads the settings, and opens the data folder with its stores.
void OpenFolders(const Options& options);

/// Asks for the first scene, which the first frame activates. Seed the random source before.
void StartGame();

}  // namespace App
