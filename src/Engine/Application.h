#pragma once

#include "Engine/Core/Event.h"

/// The frame loop, and the application's pause and quit. The program and the scripted player both drive these.
namespace Engine::Application {

/// Simulates one fixed step. It draws nothing.
void RunFrame();

/// Tells every component on an active object, and then the subscribers of `PauseChanged`.
void SetPaused(bool paused);
bool IsPaused();

/// Asks whoever runs the frames to stop and call `Shutdown`.
void RequestQuit();
bool IsQuitRequested();

/// Runs the quit hooks, then destroys everything, kept objects too, and then raises `Ended`.
void Shutdown();

inline Event<bool> PauseChanged;
inline Event<> Ended;

}  // namespace Engine::Application
