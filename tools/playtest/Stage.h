#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Event.h"

/// The game inside one process of a run, as the commands drive it.
namespace Playtest::Stage {

/// Runs lines until the script ends or needs a new process. Returns whether they held.
bool PlayLines();

bool IsRunning();
/// Whether the game's log goes to the run's, for `expect log`. Errors fail the script either way.
void KeepLog(bool keeping);
/// From now on, notes whether the game logs a line that holds the text, whether or not the log is kept.
void WatchLog(std::string text);
bool SawWatched();
void Launch(const std::string& firstScene);
void Quit();
[[noreturn]] void Kill();
void Suspend();
/// Applies the run's disk refusal and its watch over store writes to this process.
void WatchStores();
/// Applies the run's links that fail to open to this process.
void HandLinks();
void Resume();

// These throw a `Failure` as soon as the game logs an error that the script does not allow.
void RunFrames(int count = 1);
void RunSeconds(double seconds);
/// Runs frames until the condition holds. Returns false once `limitSeconds` of the game's time have passed and, while
/// the game has a server, the tests' patience on the real clock as well.
bool RunUntil(const std::function<bool()>& condition, double limitSeconds);

/// Whatever plays along, such as the pilot, feeds its input here.
inline Engine::Event<> BeforeFrame;

}  // namespace Playtest::Stage
