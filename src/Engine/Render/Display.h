#pragma once

#include <glm/vec2.hpp>

#include "Engine/Render/Screen.h"

/// What the game asks of the window. None of it changes the simulation or the picture's units.
namespace Engine::Display {

/// At most this many frames a second are shown. One above the simulation's rate changes nothing.
inline int targetFrameRate = 60;
/// Whether showing a frame waits for the display.
inline bool verticalSync = true;
/// In pixels. The window takes its shape, and keeps the height that suits the desktop.
inline glm::ivec2 resolution{Screen::kWidth, Screen::kHeight};

}  // namespace Engine::Display
