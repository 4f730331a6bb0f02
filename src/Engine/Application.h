#pragma once

#include "Engine/Core/Event.h"

/// The frame loop, and the application's pause and quit. The program and the scripted player both drive these.
namespace Engine::Application {

/// Simulates one fixed step, then raises `FrameEnded`. It draws nothing.
void RunFrame();
/// True while a frame, a pause's notices or the shutdown runs, and false again when their event is raised.
bool IsInStep();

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
/// Raised after each frame, outside it, so that what the frame did can be settled as one.
inline Event<> FrameEnded;

}  // namespace Engine::Application
